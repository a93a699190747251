#pragma once

// How assistive tools see the window's classes: the main window as a window (a frame, with its
// title as its name); every LinkLabel as a link with its address as its name and one action,
// press, that does what a click does; an Announcement as a notification and a StatusArea as a
// status bar; line edits and combo boxes through interfaces of our own (line_edit_accessible.h,
// combo_accessible.h), and the schedule grid as a table
// whose every cell and header reports where it is drawn (table_accessible.h). Safe to call more than once.
void installWindowAccessibility();
