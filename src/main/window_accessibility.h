#pragma once

// How assistive tools see the window's own classes: the main window as a window (a frame, with
// its title as its name), and every LinkLabel as a link with its address as its name and one
// action, press, that does what a click does. Safe to call more than once.
void installWindowAccessibility();
