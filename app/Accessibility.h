// What assistive tools (a screen reader on the desktop's accessibility bus)
// are told about the window's own widgets: the window is a window, the status
// bar a status bar of text panels, the log a read-only multi-line text
// whose text is served on request from the log's compact lines, the board a
// table of squares and the timeline a slider.
#pragma once

// Installs the interfaces once; later calls do nothing.
void InstallKnightsAccessibility();
