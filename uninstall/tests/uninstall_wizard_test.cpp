// Drives the maintenance wizard's real pages over a saved install command line and checks the
// argument lists of Modify, Repair and Uninstall.
#include "application.h"
#include "fake_engine_link.h"
#include "feature_tree.h"
#include "maintenance_pages.h"
#include "mode_page.h"
#include "page_checks.h"
#include "run_lock.h"
#include "saved_command_line.h"
#include "uninstall_wizard.h"
#include "wizard_state.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

const QString kInstallString = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnwell|InstallString";

void resetState(const QString& saved)
{
    fakeengine::reset();
    installArguments->clear();
    omittedFeatures->clear();
    savedArguments.clear();
    maintenanceMode.clear();
    diagnosticsSelected = false;
    engineRunning = false;
    closingRefused = false;
    switchLanguage("en_US");
    if (!saved.isNull()) fakeengine::machineValues.insert(kInstallString, saved);
}

QString quoted(const QStringList& words)
{
    QString text;
    for (const QString& word : words) text += "'" + word + "' ";
    return text;
}

class Driver {
public:
    Driver()
    {
        wizard_ = std::make_unique<UninstallWizard>();
        wizard_->show();
    }
    UninstallWizard& wizard() { return *wizard_; }
    template <typename Page>
    Page* page(int id)
    {
        return qobject_cast<Page*>(wizard_->page(id));
    }

    void forward()
    {
        const int before = wizard_->currentId();
        for (QWizard::WizardButton which : {QWizard::CommitButton, QWizard::NextButton, QWizard::FinishButton}) {
            QAbstractButton* button = wizard_->button(which);
            if (button->isVisible() && button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(wizard_->currentId() != before || !wizard_->isVisible(), pageWait());
        visited_ << wizard_->currentId();
        if (wizard_->currentId() == ProgressPageId) {
            QTRY_VERIFY_WITH_TIMEOUT(wizard_->currentId() == ConclusionPageId, pageWait());
            visited_ << ConclusionPageId;
        }
    }

    void runTo(int stop)
    {
        for (int step = 0; step < 8 && wizard_->isVisible() && wizard_->currentId() != stop; ++step) forward();
    }
    const QList<int>& visited() const { return visited_; }

private:
    std::unique_ptr<UninstallWizard> wizard_;
    QList<int> visited_;
};

}  // namespace

class UninstallWizardTest : public QObject {
    Q_OBJECT
private slots:
    void arguments_data();
    void arguments();
    void savedWordsAreSplitBack();
    void modifyRestoresFeaturesAndLanguage();
    void modifyAddingDiagnosticNeedsAgreement();
    void repairRunsOnceWithoutPower();
    void missingInstallStringLeavesUninstallOnly();
    void failedRunOffersNoRestart();
    void keptOutRunSaysWhy();
    void otherUsersLockSaysWhy();
    void everyPageFitsItsTexts_data();
    void everyPageFitsItsTexts();
};

void UninstallWizardTest::arguments_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QStringList>("omitted");
    QTest::addColumn<bool>("diagnostics");
    QTest::addColumn<bool>("windows2000");
    QTest::addColumn<QStringList>("expected");
    const QStringList saved = {"TarnwellTenvo", "Install",         "LANG=de",      "TARGET=D:\\Omit Add Power Language",
                               "OMIT=Console",  "ADD=DIAGNOSTICS", "POWER=reboot", "RESTART=now"};
    const QStringList kept = {"TarnwellTenvo", "Install", "LANG=de", "TARGET=D:\\Omit Add Power Language"};
    QTest::newRow("modify") << "Modify" << saved << QStringList{"Agent", "Snapshot", "QUORLVSS"} << true << false
                            << kept + QStringList{"OMIT=Agent", "OMIT=Snapshot", "OMIT=QUORLVSS", "OMIT=UNINSTALLER",
                                                  "ADD=DIAGNOSTICS"};
    QTest::newRow("modify, tool unticked")
        << "Modify" << saved << QStringList{} << false << false << kept + QStringList{"OMIT=UNINSTALLER"};
    QTest::newRow("repair") << "Repair" << saved << QStringList{"Agent"} << false << false
                            << kept + QStringList{"OMIT=Console", "ADD=DIAGNOSTICS", "OMIT=UNINSTALLER"};
    QTest::newRow("repair, Windows 2000")
        << "Repair" << QStringList{"TarnwellTenvo", "Install", "OMIT=GLASSWICK"} << QStringList{} << false << true
        << QStringList{"TarnwellTenvo",    "Install",        "OMIT=GLASSWICK",
                       "OMIT=UNINSTALLER", "OMIT=GLASSWICK", "OMIT=QUILLMARK"};
    QTest::newRow("uninstall") << "Uninstall" << saved << QStringList{"Agent"} << true << true
                               << QStringList{"ORV-Tarnwell-Setup.exe", "Uninstall"};
}

void UninstallWizardTest::arguments()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, omitted);
    QFETCH(bool, diagnostics);
    QFETCH(bool, windows2000);
    QFETCH(QStringList, expected);
    QCOMPARE(maintenanceArguments(mode, saved, omitted, diagnostics, windows2000), expected);
}

void UninstallWizardTest::savedWordsAreSplitBack()
{
    const QStringList words = {"TarnwellTenvo", "Install", "LANG=pt-BR", "TARGET=C:\\A B", ""};
    QCOMPARE(splitInstallString(quoted(words)), words);
    QCOMPARE(splitInstallString(QString()), QStringList{QString()});
    QCOMPARE(catalogueCodeOf("uk"), QString("en_US"));
    QCOMPARE(catalogueCodeOf("zh-TW"), QString("zh_TW"));
    QVERIFY(isOption("lang=de", "LANG"));
    QVERIFY(!isOption("TARGET=C:\\Language", "LANG"));
}

void UninstallWizardTest::modifyRestoresFeaturesAndLanguage()
{
    resetState(quoted({"TarnwellTenvo", "Install", "LANG=de", "TARGET=C:\\Tools\\Omitted Languages", "OMIT=Agent",
                       "OMIT=MOUNT", "OMIT=UNINSTALLER", "ADD=DIAGNOSTICS"}));
    Driver driver;
    QCOMPARE(currentLanguage, QString("de_DE"));
    QTRY_COMPARE_WITH_TIMEOUT(driver.wizard().windowTitle(), QString("Orvenda Wartungsassistent"), pageWait());
    QCOMPARE(driver.page<ModePage>(ModePageId)->repairButton()->text(), QString("&Reparieren"));
    driver.page<ModePage>(ModePageId)->modifyButton()->setChecked(true);
    driver.forward();
    QCOMPARE(driver.wizard().currentId(), int(FeaturesPageId));
    QCOMPARE(maintenanceMode, QString("Modify"));
    FeatureTree* tree = driver.page<FeaturesPage>(FeaturesPageId)->tree();
    QCOMPARE(*omittedFeatures, (QStringList{"Agent", "Snapshot", "Quillmark", "Mount", "Ambermoor", "Glasswick"}));
    QVERIFY(tree->isTicked(Feature::Diagnostic) && tree->isTicked(Feature::Console));
    tree->setTicked(Feature::Agent, true);
    driver.runTo(ConclusionPageId);
    QCOMPARE(driver.visited(), (QList<int>{1, 3, 4, 5}));
    QCOMPARE(fakeengine::runs.size(), 1);
    QCOMPARE(fakeengine::runs.first().mode, QString("Modify"));
    QCOMPARE(fakeengine::runs.first().arguments,
             (QStringList{"TarnwellTenvo", "Install", "LANG=de", "TARGET=C:\\Tools\\Omitted Languages", "OMIT=Snapshot",
                          "OMIT=Quillmark", "OMIT=Mount", "OMIT=Ambermoor", "OMIT=Glasswick", "OMIT=UNINSTALLER",
                          "ADD=DIAGNOSTICS"}));
    // The saved language was switched to at the start, so the closing text has its second wording.
    QStringList texts;
    for (QLabel* label : driver.page<ConclusionPage>(ConclusionPageId)->findChildren<QLabel*>()) texts << label->text();
    QVERIFY2(texts.contains(QString("Klicken Sie auf „Fertig stellen“, um den Assistenten zu beenden.")),
             qPrintable(texts.join('\n')));
}

void UninstallWizardTest::modifyAddingDiagnosticNeedsAgreement()
{
    resetState(quoted({"TarnwellTenvo", "Install", "LANG=en", "TARGET=C:\\T"}));
    Driver driver;
    driver.page<ModePage>(ModePageId)->modifyButton()->setChecked(true);
    driver.forward();
    driver.page<FeaturesPage>(FeaturesPageId)->tree()->setTicked(Feature::Diagnostic, true);
    driver.forward();
    QCOMPARE(driver.wizard().currentId(), int(KQDiagEULAPageId));
    auto* agreement = driver.page<KQDiagEULAPage>(KQDiagEULAPageId);
    QVERIFY(!agreement->agreementView()->toPlainText().isEmpty());
    QVERIFY(!driver.wizard().button(QWizard::NextButton)->isEnabled());
    agreement->acceptButton()->setChecked(true);
    driver.runTo(ConclusionPageId);
    QCOMPARE(fakeengine::runs.first().arguments.mid(4), (QStringList{"OMIT=UNINSTALLER", "ADD=DIAGNOSTICS"}));
}

void UninstallWizardTest::repairRunsOnceWithoutPower()
{
    resetState(quoted({"TarnwellTenvo", "Install", "LANG=ja", "TARGET=C:\\T", "POWER=reboot", "OMIT=Console"}));
    Driver driver;
    QCOMPARE(currentLanguage, QString("ja_JP"));
    driver.page<ModePage>(ModePageId)->repairButton()->setChecked(true);
    driver.runTo(ConclusionPageId);
    QCOMPARE(driver.visited(), (QList<int>{3, 4, 5}));
    QCOMPARE(fakeengine::runs.first().mode, QString("Repair"));
    QCOMPARE(fakeengine::runs.first().arguments,
             (QStringList{"TarnwellTenvo", "Install", "LANG=ja", "TARGET=C:\\T", "OMIT=Console", "OMIT=UNINSTALLER"}));
    auto* conclusion = driver.page<ConclusionPage>(ConclusionPageId);
    QVERIFY(conclusion->restartNowButton()->isChecked() && conclusion->restartNowButton()->isVisible());
    QVERIFY(!driver.wizard().button(QWizard::BackButton)->isEnabled());
    driver.forward();
    QCOMPARE(fakeengine::restarts, 1);
}

void UninstallWizardTest::missingInstallStringLeavesUninstallOnly()
{
    resetState(QString());
    Driver driver;
    auto* mode = driver.page<ModePage>(ModePageId);
    QVERIFY(!mode->modifyButton()->isEnabled() && !mode->repairButton()->isEnabled());
    QVERIFY(mode->uninstallButton()->isChecked());
    QCOMPARE(currentLanguage, QString("en_US"));
    driver.runTo(ConclusionPageId);
    QCOMPARE(fakeengine::runs.first().arguments, (QStringList{"ORV-Tarnwell-Setup.exe", "Uninstall"}));
    QCOMPARE(fakeengine::runs.first().mode, QString("Uninstall"));
}

void UninstallWizardTest::failedRunOffersNoRestart()
{
    resetState(quoted({"TarnwellTenvo", "Install", "LANG=en", "TARGET=C:\\T"}));
    fakeengine::results = {-1};
    Driver driver;
    driver.runTo(ConclusionPageId);
    auto* conclusion = driver.page<ConclusionPage>(ConclusionPageId);
    QVERIFY(conclusion->textLabel()->text().contains("-1"));
    QVERIFY(!conclusion->textLabel()->text().contains("successfully"));
    QVERIFY(!conclusion->restartNowButton()->isVisible());
    driver.forward();
    QVERIFY(!driver.wizard().isVisible());
    QCOMPARE(fakeengine::restarts, 0);
    QCOMPARE(installResult, -1);
}

// A run that another setup kept out shows the engine's words where a failed run shows its error.
void UninstallWizardTest::keptOutRunSaysWhy()
{
    resetState(quoted({"TarnwellTenvo", "Install", "LANG=de", "TARGET=C:\\T"}));
    fakeengine::results = {kAnotherRunResult};
    Driver driver;
    driver.runTo(ConclusionPageId);
    auto* conclusion = driver.page<ConclusionPage>(ConclusionPageId);
    QCOMPARE(conclusion->textLabel()->text(), QString::fromWCharArray(kAnotherRunMessage));
    QVERIFY(!conclusion->restartNowButton()->isVisible());
    QCOMPARE(installResult, kAnotherRunResult);
}

void UninstallWizardTest::otherUsersLockSaysWhy()
{
    resetState(quoted({"TarnwellTenvo", "Install", "LANG=de", "TARGET=C:\\T"}));
    fakeengine::results = {ERROR_ACCESS_DENIED};
    fakeengine::otherUserLocks = {true};
    Driver driver;
    driver.runTo(ConclusionPageId);
    auto* conclusion = driver.page<ConclusionPage>(ConclusionPageId);
    QCOMPARE(conclusion->textLabel()->text(), QString::fromWCharArray(kOtherUserLockMessage));
    QVERIFY(!conclusion->restartNowButton()->isVisible());
    QCOMPARE(installResult, int(ERROR_ACCESS_DENIED));
}

void UninstallWizardTest::everyPageFitsItsTexts_data()
{
    QTest::addColumn<QString>("language");
    // Every saved value of the language map, and one without a catalogue.
    for (const char* language :
         {"en", "cs", "de", "es", "fr", "it", "pl", "pt-BR", "pt-PT", "tr", "ja", "ko", "zh-CN", "zh-TW", "uk"}) {
        QTest::newRow(language) << QString(language);
    }
}

void UninstallWizardTest::everyPageFitsItsTexts()
{
    QFETCH(QString, language);
    resetState(quoted({"TarnwellTenvo", "Install", "LANG=" + language, "TARGET=C:\\T", "OMIT=Console"}));
    fakeengine::holdRuns = true;
    Driver driver;
    QApplication::processEvents();
    driver.page<ModePage>(ModePageId)->modifyButton()->setChecked(true);
    QStringList clipped;
    QStringList cut;
    const QString shots = qEnvironmentVariable("TARNWELL_SHOTS");
    for (int step = 0; step < 10 && driver.wizard().isVisible(); ++step) {
        const int id = driver.wizard().currentId();
        QApplication::processEvents();
        for (const QString& text : clippedTexts(driver.wizard())) clipped << QString("page %1: %2").arg(id).arg(text);
        // Checked on each page's first showing: before any Back and Next could have grown the window.
        for (const QString& widget : cutWidgets(driver.wizard())) cut << QString("page %1: %2").arg(id).arg(widget);
        if (!shots.isEmpty()) {
            driver.wizard().grab().save(QString("%1/uninstall-%2-%3.png").arg(shots, currentLanguage).arg(id));
        }
        if (id == ConclusionPageId) break;
        if (id == ProgressPageId) {
            fakeengine::release();
            QTRY_COMPARE_WITH_TIMEOUT(driver.wizard().currentId(), int(ConclusionPageId), pageWait());
            continue;
        }
        if (id == FeaturesPageId)
            driver.page<FeaturesPage>(FeaturesPageId)->tree()->setTicked(Feature::Diagnostic, true);
        if (id == KQDiagEULAPageId) driver.page<KQDiagEULAPage>(KQDiagEULAPageId)->acceptButton()->setChecked(true);
        QTest::mouseClick(driver.wizard().button(driver.wizard().currentPage()->isCommitPage() ? QWizard::CommitButton
                                                                                               : QWizard::NextButton),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(driver.wizard().currentId() != id, pageWait());
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    QCOMPARE(driver.wizard().currentId(), int(ConclusionPageId));
}

int main(int argc, char** argv)
{
    Application application(argc, argv);
    Q_INIT_RESOURCE(uninstall_wizard);
    loadTranslations(":/locale");
    UninstallWizardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "uninstall_wizard_test.moc"
