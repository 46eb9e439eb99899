// The form's places were set for a narrower face than the one this machine
// has. Labels, check boxes and radio buttons keep their places where their
// text fits; one whose text would be cut off grows to the right within its
// panel, a label that would then run into its neighbour moves left into free
// room, and a group box gives up height it does not need to a check box that
// runs under it.
#pragma once

class QWidget;

void FitTextControlsToFont(QWidget* form);
