#include "page_announcer.h"

#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QScrollBar>

#include "accessible/announcement.h"
#include "print_command.h"

PageAnnouncer::PageAnnouncer(QPrintPreviewWidget* preview)
    : QObject(preview), preview_(preview), announcement_(new Announcement(preview->window())) {
    announcement_->setObjectName(QStringLiteral("PageAnnouncement"));
    connect(preview, &QPrintPreviewWidget::previewChanged, this, &PageAnnouncer::update);
    // A page turned by the tool bar or typed in its field is scrolled to, and the preview says
    // nothing else of it; the page shown is known once the scroll has been taken in.
    if (auto* view = preview->findChild<QGraphicsView*>()) {
        for (QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, &PageAnnouncer::update,
                    Qt::QueuedConnection);
    }
}

void PageAnnouncer::update() {
    // The preview says it has changed at each zoom too; only a new page or count is news.
    const int page = preview_->currentPage();
    const int pages = preview_->pageCount();
    if (pages == 0 || (page == page_ && pages == pages_)) return;
    page_ = page;
    pages_ = pages;
    announcement_->announce(PrintCommand::pageOfPages().arg(page).arg(pages));
}
