#include "announcement.h"

// Orca speaks a notification as it appears; an announcement as well would be heard twice.
void Announcement::raiseForPlatform(const QString&) {}
