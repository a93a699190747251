// Which language the program speaks, and which currency stands beside the amount, as the
// environment asks: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG for the words, LC_MONETARY (or
// LC_ALL, LANG) for the money, and English for anything it cannot use.
#include <QProcess>
#include <QTest>

// Each data row runs the probe in a process of its own, because the locale is read once, as a
// program starts. shownWith builds the environment, runs the probe and turns its output into a
// map, and followsTheEnvironment compares that map with the row's expected values.
class LanguageEnvironmentTest : public QObject {
    Q_OBJECT

  private:
    // What the program shows when started with VARIABLES ("NAME=value"; every other locale
    // variable unset).
    static QMap<QString, QString> shownWith(const QStringList& variables) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // All five go first, so that the settings of the machine running the test cannot leak into
        // a row. The rest of the environment is passed on to the probe unchanged.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_MONETARY", "LANG"})
            environment.remove(QString::fromLatin1(name));
        // The split is at the first equals sign only: "LANGUAGE=sv:de" gives the name LANGUAGE and
        // the value "sv:de", and a further equals sign would stay in the value.
        for (const QString& variable : variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(LANGUAGE_PROBE), {});
        // A probe that cannot start, runs past 30 seconds, crashes or returns an error gives an
        // empty map. The caller then reads an empty title, so the row fails at its first
        // comparison.
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0) {
            qWarning("the probe failed: %s", probe.readAllStandardError().constData());
            return {};
        }
        QMap<QString, QString> shown;
        const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
        for (const QString& line : lines) {
            // Skips lines without an equals sign, such as the empty piece after the last newline.
            if (line.contains(u'=')) shown[line.section(u'=', 0, 0)] = line.section(u'=', 1);
        }
        return shown;
    }

  private slots:
    void followsTheEnvironment_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("group");  // the group box's title: the language's words
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("direction");
        // False demands that the menu is not in English, so those rows also check that Qt's own
        // translation was loaded.
        QTest::addColumn<bool>("qtInEnglish");  // Qt's own menu in a field

        const QString english = QStringLiteral("Loan Parameters");
        const QString german = QStringLiteral("Kreditdaten");
        QTest::newRow("C") << QStringList{"LANG=C"} << english << "$"
                           << "ltr" << true;
        QTest::newRow("nothing set") << QStringList{} << english << "$"
                                     << "ltr" << true;
        QTest::newRow("C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"} << english << "$"
                                 << "ltr" << true;
        QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << english << "$"
                               << "ltr" << true;
        QTest::newRow("LANGUAGE=xx")
            << QStringList{"LANGUAGE=xx", "LANG=en_US.UTF-8"} << english << "$"
            << "ltr" << true;
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << german << "€"
                                << "ltr" << false;
        // The list is tried in order: sv is not spoken, so de gives the words. LANGUAGE has no say
        // in the money, which stays the dollar of LANG.
        QTest::newRow("LANGUAGE first")
            << QStringList{"LANGUAGE=sv:de", "LANG=en_US.UTF-8"} << german << "$"
            << "ltr" << false;
        QTest::newRow("English words, euro money")
            << QStringList{"LANG=en_US.UTF-8", "LC_MONETARY=de_DE.UTF-8"} << english << "€"
            << "ltr" << true;
        // LC_MESSAGES moves the words alone; the dollar still comes from LANG.
        QTest::newRow("LC_MESSAGES") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"}
                                     << QStringLiteral("Paramètres du prêt") << "$"
                                     << "ltr" << false;
        // Both locales use the euro, so only the Italian title tells which variable won.
        QTest::newRow("LC_ALL before LANG") << QStringList{"LC_ALL=it_IT.UTF-8", "LANG=de_DE.UTF-8"}
                                            << QStringLiteral("Dati del prestito") << "€"
                                            << "ltr" << false;
        QTest::newRow("Hebrew") << QStringList{"LANG=he_IL.UTF-8"} << QStringLiteral("פרטי ההלוואה")
                                << "₪"
                                << "rtl" << false;
        // A list of separators alone names no language.
        QTest::newRow("LANGUAGE=:::") << QStringList{"LANGUAGE=:::", "LANG=C"} << english << "$"
                                      << "ltr" << true;
        QTest::newRow("unknown locale") << QStringList{"LANG=xx_YY.UTF-8"} << english << "$"
                                        << "ltr" << true;
        QTest::newRow("language not spoken")
            << QStringList{"LANGUAGE=sv", "LANG=C"} << english << "$"
            << "ltr" << true;
        // Words come from the name alone; the money needs the locale installed, and without it
        // stays that of C.
        QTest::newRow("locale not installed") << QStringList{"LANG=de_IT.UTF-8"} << german << "$"
                                              << "ltr" << false;
    }

    void followsTheEnvironment() {
        QFETCH(QStringList, variables);
        QFETCH(QString, group);
        QFETCH(QString, symbol);
        QFETCH(QString, direction);
        QFETCH(bool, qtInEnglish);
        const QMap<QString, QString> shown = shownWith(variables);
        QCOMPARE(shown.value("group"), group);
        QCOMPARE(shown.value("symbol"), symbol);
        QCOMPARE(shown.value("direction"), direction);
        // Only the start is compared, as the menu text can carry its shortcut after the word.
        QCOMPARE(shown.value("undo").startsWith(QStringLiteral("&Undo")), qtInEnglish);
    }
};

QTEST_MAIN(LanguageEnvironmentTest)
#include "language_environment_test.moc"
