// The fields' text as assistive tools read it through the text interfaces: every unit at,
// before and after every offset answered at once and as the AT-SPI text interface means it,
// one attribute run over the whole text, and the caret, selection, extents and editing that
// screen readers use. The periodicity list's item is read the same way.
#include <QAccessible>
#include <QTest>
#include <clocale>
#include <memory>

#include "event_recorder.h"
#include "form_controls.h"
#include "platform.h"

namespace {

using Boundary = QAccessible::TextBoundaryType;

struct Expected {
    QString text;
    int start = -1;
    int end = -1;
};

bool isSpace(const QString& text, int at) { return text.at(at).isSpace(); }

// Where a word starts: a non-space character after a space or at the start of the text.
bool startsWord(const QString& text, int at) {
    return at < text.size() && !isSpace(text, at) && (at == 0 || isSpace(text, at - 1));
}

// The word around an offset, as AT-SPI's word-start boundary has it: from the last word start
// at or before the offset to the next word start or the end. Leading spaces are in no word.
Expected wordAt(const QString& text, int offset) {
    if (offset < 0 || offset >= text.size()) return {};
    int start = offset;
    while (start >= 0 && !startsWord(text, start)) --start;
    if (start < 0) return {};
    int end = offset + 1;
    while (end < text.size() && !startsWord(text, end)) ++end;
    return {text.mid(start, end - start), start, end};
}

// The unit an AT-SPI client is owed, worked out from the definitions one offset at a time.
Expected expected(const QString& text, int offset, Boundary boundary, const char* place) {
    const int length = int(text.size());
    if (offset < 0 || offset > length) return {};
    const QByteArray where(place);
    switch (boundary) {
        case QAccessible::CharBoundary: {
            const int at = where == "at" ? offset : where == "before" ? offset - 1 : offset + 1;
            if (at < 0 || at >= length) return {};
            return {text.mid(at, 1), at, at + 1};
        }
        case QAccessible::WordBoundary: {
            if (where == "at") return wordAt(text, offset);
            if (where == "before") {
                // The last word that ends at or before the offset (and before the word it is in).
                for (int at = std::min(offset, length) - 1; at >= 0; --at) {
                    Expected word = wordAt(text, at);
                    if (word.start >= 0 && word.end <= offset) return word;
                }
                return {};
            }
            for (int at = offset + 1; at < length; ++at) {
                Expected word = wordAt(text, at);
                if (word.start > offset) return word;
            }
            return {};
        }
        case QAccessible::SentenceBoundary:  // the whole text, ending where the text ends
            if (length == 0 || where == "after") return {};
            if ((where == "at") == (offset < length)) return {text, 0, length};
            return {};
        default:  // line, paragraph, the whole text: one, wherever the caret may stand
            if (where != "at") return {};
            return {text, 0, length};
    }
}

QString ask(QAccessibleTextInterface* text, const char* place, int offset, Boundary boundary,
            int* start, int* end) {
    const QByteArray where(place);
    if (where == "at") return text->textAtOffset(offset, boundary, start, end);
    if (where == "before") return text->textBeforeOffset(offset, boundary, start, end);
    return text->textAfterOffset(offset, boundary, start, end);
}

const Boundary kBoundaries[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                QAccessible::LineBoundary,     QAccessible::NoBoundary};

}  // namespace

class TextInterfaceTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TFormMain> form;
    std::unique_ptr<FormControls> ui;

    static QAccessibleTextInterface* textOf(QObject* object) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        return accessible != nullptr ? accessible->textInterface() : nullptr;
    }

private slots:
    void initTestCase() {
        QApplication::setApplicationName(QStringLiteral("Corvantis"));
        QVERIFY2(std::setlocale(LC_ALL, "en_US.UTF-8") != nullptr, "en_US.UTF-8 is not installed");
        EventRecorder::install();
    }

    void init() {
        openWindow(form, ui);
        EventRecorder::events().clear();
    }

    void cleanup() {
        closeWindow(form, ui);
    }

    void everyUnitAtEveryOffsetAnswersAsAtSpiMeansIt_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        const char* fields[] = {"EditAmount", "EditLength", "EditInterest"};
        const char* texts[] = {"", "7", "150000", " 12 500 ", "1e5 x"};
        for (const char* field : fields)
            for (const char* text : texts) QTest::addRow("%s \"%s\"", field, text) << field << text;
    }

    void everyUnitAtEveryOffsetAnswersAsAtSpiMeansIt() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto* edit = form->findChild<QLineEdit*>(field);
        edit->setText(text);
        QAccessibleTextInterface* accessible = textOf(edit);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->characterCount(), text.size());
        for (const Boundary boundary : kBoundaries) {
            for (const char* place : {"at", "before", "after"}) {
                for (int offset = -1; offset <= text.size() + 1; ++offset) {
                    int start = -2, end = -2;
                    const QString unit = ask(accessible, place, offset, boundary, &start, &end);
                    const Expected want = expected(text, offset, boundary, place);
                    const QByteArray where = QStringLiteral("%1 %2 offset %3")
                                                 .arg(QLatin1String(place))
                                                 .arg(int(boundary))
                                                 .arg(offset)
                                                 .toUtf8();
                    QVERIFY2(unit == want.text && start == want.start && end == want.end,
                             where + ": got \"" + unit.toUtf8() + "\" " +
                                 QByteArray::number(start) + ".." + QByteArray::number(end));
                }
            }
        }
    }

    // One run without attributes over the whole text, wherever it is asked for: a screen
    // reader builds the spoken line from these runs.
    void attributesAreOneRunOverTheWholeText() {
        for (const QString& text : {QString(), QStringLiteral("150000"), QStringLiteral("1e5 x")}) {
            ui->EditAmount->setText(text);
            QAccessibleTextInterface* accessible = textOf(ui->EditAmount);
            for (int offset = -1; offset <= text.size() + 1; ++offset) {
                int start = -2, end = -2;
                QCOMPARE(accessible->attributes(offset, &start, &end), QString());
                QCOMPARE(start, 0);
                QCOMPARE(end, text.size());
            }
        }
    }

    void caretSelectionAndEditingWorkThroughTheInterfaces() {
        ui->EditAmount->setText(QStringLiteral("150000"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(ui->EditAmount);
        QAccessibleTextInterface* text = accessible->textInterface();
        QCOMPARE(text->text(1, 4), QStringLiteral("500"));
        text->setCursorPosition(2);
        QCOMPARE(ui->EditAmount->cursorPosition(), 2);
        QCOMPARE(text->cursorPosition(), 2);
        text->setSelection(0, 1, 3);
        QCOMPARE(ui->EditAmount->selectedText(), QStringLiteral("50"));
        int start = -1, end = -1;
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(QPoint(start, end), QPoint(1, 3));
        text->removeSelection(0);
        QCOMPARE(text->selectionCount(), 0);

        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        QVERIFY(editable != nullptr);
        editable->replaceText(0, 3, QStringLiteral("2"));
        QCOMPARE(ui->EditAmount->text(), QStringLiteral("2000"));
        editable->insertText(4, QStringLiteral("0"));
        editable->deleteText(0, 1);
        QCOMPARE(ui->EditAmount->text(), QStringLiteral("0000"));
        QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("0000"));
        QVERIFY(accessible->state().editable);
        QVERIFY(accessible->state().selectableText);
    }

    void charactersStandWhereTheFieldDrawsThem() {
        ui->EditAmount->setText(QStringLiteral("150000"));
        QAccessibleTextInterface* text = textOf(ui->EditAmount);
        const QRect field(ui->EditAmount->mapToGlobal(QPoint()), ui->EditAmount->size());
        int previousRight = field.left();
        for (int offset = 0; offset < 6; ++offset) {
            const QRect character = text->characterRect(offset);
            QVERIFY2(field.contains(character), QByteArray::number(offset));
            QVERIFY(character.left() >= previousRight - 1);  // left to right, side by side
            previousRight = character.right() + 1;
            QCOMPARE(text->offsetAtPoint(character.center() - QPoint(character.width() / 4, 0)),
                     offset);
        }
        QCOMPARE(text->characterRect(6), QRect());
        QCOMPARE(text->offsetAtPoint(field.topLeft() - QPoint(5, 5)), -1);
    }

    // The caret and selection changes of the focused field still go out.
    void caretAndSelectionChangesAreSent() {
        if (!platform::sendsAccessibilityEvents() || !platform::activatesWindows()) return;
        ui->EditAmount->setText(QStringLiteral("150000"));
        QTRY_VERIFY(ui->EditAmount->hasFocus());
        EventRecorder::events().clear();
        QTest::keyClick(ui->EditAmount, Qt::Key_Home);
        QTest::keyClick(ui->EditAmount, Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(!EventRecorder::of(ui->EditAmount, QAccessible::TextSelectionChanged).isEmpty());
        QTest::keyClick(ui->EditAmount, Qt::Key_End);
        const auto carets = EventRecorder::of(ui->EditAmount, QAccessible::TextCaretMoved);
        QVERIFY(!carets.isEmpty());
        QCOMPARE(carets.last().position, 6);
    }

    // A Tab names the new field alone: the field left behind says nothing of its selection
    // going, and the new one's selection is not told ahead of the field itself.
    void tabSendsNoSelectionOutsideTheFocusedField() {
        if (!platform::sendsAccessibilityEvents() || !platform::activatesWindows()) return;
        QTRY_VERIFY(ui->EditAmount->hasFocus());
        EventRecorder::events().clear();
        QTest::keyClick(ui->EditAmount, Qt::Key_Tab);
        QTRY_VERIFY(ui->EditLength->hasFocus());
        QCOMPARE(ui->EditLength->selectedText(), QStringLiteral("10"));
        QVERIFY(EventRecorder::of(ui->EditAmount, QAccessible::TextSelectionChanged).isEmpty());
        bool focused = false;
        for (const auto& event : EventRecorder::events()) {
            if (event.object != ui->EditLength) continue;
            if (event.type == QAccessible::Focus) focused = true;
            const bool selection = event.type == QAccessible::TextSelectionChanged ||
                                   event.type == QAccessible::TextCaretMoved;
            QVERIFY2(!selection || focused, "a selection event before the field's focus");
        }
        QVERIFY(focused);
    }
};

QTEST_MAIN(TextInterfaceTest)
#include "text_interface_test.moc"
