#pragma once

#include <QObject>
#include <QUrl>

class QWidget;

// Opens a web address in the user's browser, as the platform's desktop does: on Linux through
// the desktop portal or xdg-open (link_opener_linux.cpp), on Windows through the shell
// (link_opener_windows.cpp). Nothing waits: the answer comes through the event loop, and
// failed() says that the address could not be opened.
class LinkOpener : public QObject {
    Q_OBJECT

public:
    explicit LinkOpener(QObject* parent = nullptr);

    // Opens URL for the window WINDOW, the one the user clicked in.
    void open(const QUrl& url, QWidget* window);

signals:
    void failed();
};
