#pragma once

#include <QLabel>

// A label shown as a hyperlink that reports a left click, or Enter or Space while it has the
// keyboard focus. It shows the focus with a rectangle around its text, keeps its text legible
// under a dark palette, and tells assistive tools that it is a link they can activate.
class LinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    // The text's colour against the label's background: pure blue unless that is illegible.
    QColor textColour() const;

public slots:
    // What a click does; assistive tools call it too.
    void activate();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
