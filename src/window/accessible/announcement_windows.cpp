#include <QAccessible>

#include "announcement.h"

// UI Automation has no control type for a notification, so Narrator and NVDA do not speak one
// that appears: they speak a notification event, which Qt raises for an announcement.
void Announcement::raiseForPlatform(const QString& message) {
    QAccessibleAnnouncementEvent event(this, message);
    QAccessible::updateAccessibility(&event);
}
