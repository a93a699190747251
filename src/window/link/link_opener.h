#pragma once

#include <QObject>
#include <QUrl>
#include <chrono>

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

    // How long a helper that opens the address (xdg-open) may run before its silence counts as
    // the address opened: without a desktop of its own, it runs the browser and ends only with
    // it. The shell on Windows answers at once and has no use for it.
    void setAnswerLimit(std::chrono::milliseconds limit) { answerLimit_ = limit; }
    static constexpr std::chrono::milliseconds kDefaultAnswerLimit{5000};

signals:
    void failed();

private:
    std::chrono::milliseconds answerLimit_ = kDefaultAnswerLimit;
};
