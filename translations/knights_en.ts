<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TAnswers</name>
    <message numerus="yes">
        <source>the free squares are split into %n parts that no move joins</source>
        <translation>
            <numerusform>the free squares are split into %n part that no move joins</numerusform>
            <numerusform>the free squares are split into %n parts that no move joins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This beginning of %n moves cannot be completed: %1.</source>
        <translation>
            <numerusform>This beginning of %n move cannot be completed: %1.</numerusform>
            <numerusform>This beginning of %n moves cannot be completed: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n square(s) blocked</source>
        <translation>
            <numerusform>%n square blocked</numerusform>
            <numerusform>%n squares blocked</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCountDialog</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message numerus="yes">
        <source>Making %n puzzle(s) for the booklet</source>
        <translation>
            <numerusform>Making %n puzzle for the booklet</numerusform>
            <numerusform>Making %n puzzles for the booklet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported a booklet of %n puzzle(s) and their solutions to %1.</source>
        <translation>
            <numerusform>Exported a booklet of %n puzzle and its solution to %1.</numerusform>
            <numerusform>Exported a booklet of %n puzzles and their solutions to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPuzzleCommands</name>
    <message numerus="yes">
        <source>A puzzle with %n given move(s) and exactly one solution.</source>
        <translation>
            <numerusform>A puzzle with %n given move and exactly one solution.</numerusform>
            <numerusform>A puzzle with %n given moves and exactly one solution.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An easy puzzle with %n given move(s) and exactly one solution.</source>
        <translation>
            <numerusform>An easy puzzle with %n given move and exactly one solution.</numerusform>
            <numerusform>An easy puzzle with %n given moves and exactly one solution.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A medium puzzle with %n given move(s) and exactly one solution.</source>
        <translation>
            <numerusform>A medium puzzle with %n given move and exactly one solution.</numerusform>
            <numerusform>A medium puzzle with %n given moves and exactly one solution.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A hard puzzle with %n given move(s) and exactly one solution.</source>
        <translation>
            <numerusform>A hard puzzle with %n given move and exactly one solution.</numerusform>
            <numerusform>A hard puzzle with %n given moves and exactly one solution.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRunReplay</name>
    <message numerus="yes">
        <source>Event %1 of %2: move %3, %4 placements</source>
        <translation>
            <numerusform>Event %1 of %2: move %3, %4 placement</numerusform>
            <numerusform>Event %1 of %2: move %3, %4 placements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Now: event %1, move %2, %3 placements</source>
        <translation>
            <numerusform>Now: event %1, move %2, %3 placement</numerusform>
            <numerusform>Now: event %1, move %2, %3 placements</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 earlier events not kept</source>
        <translation>
            <numerusform>%1 earlier event not kept</numerusform>
            <numerusform>%1 earlier events not kept</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TTryTour</name>
    <message numerus="yes">
        <source>No moves left: %1 squares unvisited.</source>
        <translation>
            <numerusform>No moves left: %1 square unvisited.</numerusform>
            <numerusform>No moves left: %1 squares unvisited.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n squares to go</source>
        <translation>
            <numerusform>%n square to go</numerusform>
            <numerusform>%n squares to go</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves from here</source>
        <translation>
            <numerusform>%n move from here</numerusform>
            <numerusform>%n moves from here</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmKnightsMain</name>
    <message numerus="yes">
        <source>This beginning of %n moves can be completed.</source>
        <translation>
            <numerusform>This beginning of %n move can be completed.</numerusform>
            <numerusform>This beginning of %n moves can be completed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This beginning of %n moves cannot be completed.</source>
        <translation>
            <numerusform>This beginning of %n move cannot be completed.</numerusform>
            <numerusform>This beginning of %n moves cannot be completed.</numerusform>
        </translation>
    </message>
</context>
</TS>
