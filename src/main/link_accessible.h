#pragma once

// Makes assistive tools see every LinkLabel as a link with its address as its name and one
// action, press, that does what a click does. Safe to call more than once.
void installLinkAccessibility();
