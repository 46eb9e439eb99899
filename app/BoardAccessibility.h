// Accessible interfaces of the board (a table of squares) and the timeline
// (a slider over the search's events); Accessibility.cpp's factory makes them.
#pragma once

class QAccessibleInterface;
class QWidget;

QAccessibleInterface* MakeBoardAccessible(QWidget* view);
QAccessibleInterface* MakeTimelineAccessible(QWidget* timeline);
