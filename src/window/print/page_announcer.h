#pragma once

#include <QObject>

class Announcement;
class QPrintPreviewWidget;

// Tells a screen reader which page the print preview shows and how many there are ("Page 3 of
// 24", in the words of the printed page's foot) as either changes: once the pages are laid out,
// then at each page turned, scrolled to or typed in. Heard at once, wherever the focus is.
class PageAnnouncer : public QObject {
    Q_OBJECT

  public:
    // The announcement stands in PREVIEW's window.
    explicit PageAnnouncer(QPrintPreviewWidget* preview);

  private:
    void update();

    QPrintPreviewWidget* preview_;
    Announcement* announcement_;
    int page_ = 0;
    int pages_ = 0;
};
