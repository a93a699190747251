#pragma once

// Names the application (title, version, organisation, desktop entry, icon), sets the fonts the
// window is drawn in and puts it in the user's language: what every start of the window does
// once the QApplication exists.
void setUpApplication();
