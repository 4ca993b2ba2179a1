// Drives the install wizard's real pages through their buttons and checks the route and the argument
// lists handed to the engine.
#include "application.h"
#include "destination_page.h"
#include "fake_engine_link.h"
#include "feature_tree.h"
#include "features_page.h"
#include "final_pages.h"
#include "install_wizard.h"
#include "language_page.h"
#include "page_checks.h"
#include "progress_pages.h"
#include "run_lock.h"
#include "setup_type_pages.h"
#include "welcome_pages.h"
#include "wizard_state.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The pages and the fake engine share process-wide state, so without this a test would inherit the
// folder, features and recorded runs of the one before.
void resetState()
{
    fakeengine::reset();
    installArguments->clear();
    omittedFeatures->clear();
    diagnosticsSelected = false;
    upgradeDetected = false;
    destinationFolder.clear();
    offerReboot = true;
    versionParts = QStringList{"7", "2", "0", "118"};
    engineRunning = false;
    closingRefused = false;
}

// Empty unless the variable is set, and then no pictures are taken.
QString shotFolder()
{
    return qEnvironmentVariable("TARNWELL_SHOTS");
}

// Plays the user: it owns a wizard, presses its buttons and notes the id of each page it reaches.
// Whatever the fake engine should answer while the wizard is built has to be in its tables before
// a Driver is made.
class Driver {
public:
    explicit Driver(const QString& language)
    {
        wizard_ = std::make_unique<InstallWizard>();
        wizard_->show();
        choose(language);
        // The language page is noted here, because forward() adds only the pages reached after a
        // click.
        visited_ << wizard_->currentId();
    }

    InstallWizard& wizard() { return *wizard_; }
    template <typename Page>
    Page* page(int id)
    {
        // Null if the id has no page or its page is of another type.
        return qobject_cast<Page*>(wizard_->page(id));
    }
    const QList<int>& visited() const { return visited_; }

    // Finds the row by the language code stored with the item and not by the name shown, which
    // depends on the Windows version. A code that no row has leaves the selection as it is.
    void choose(const QString& language)
    {
        QListWidget* list = page<LanguagePage>(LanguagePageId)->languageList();
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::WhatsThisRole).toString() == language) list->setCurrentRow(row);
        }
        // Qt posts the language change to every window.
        QApplication::processEvents();
    }

    // Presses the button that goes on (the commit button, Next or Finish) and waits until the wizard
    // has left the page; the engine pages move on by themselves.
    void forward()
    {
        // The picture is taken before the click, while the page still shows the choices made on
        // it.
        shoot();
        const int before = wizard_->currentId();
        for (QWizard::WizardButton which : {QWizard::CommitButton, QWizard::NextButton, QWizard::FinishButton}) {
            QAbstractButton* button = wizard_->button(which);
            // Only a button that a user could press is clicked, and only the first such one. If
            // there is none, the wait below runs out and fails the test.
            if (button->isVisible() && button->isEnabled()) {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
        }
        // A closed wizard counts as having left the page, as after Finish or the newer version
        // notice. On failure the macro leaves only this function, not the test that called it.
        QTRY_VERIFY_WITH_TIMEOUT(wizard_->currentId() != before || !wizard_->isVisible(), pageWait());
        while (wizard_->isVisible() &&
               (wizard_->currentId() == ExtractPageId || wizard_->currentId() == ProgressPageId)) {
            const int id = wizard_->currentId();
            // Engine pages are noted here, since no click leads away from them: one forward() from
            // page 1 adds 3 and then 4.
            visited_ << id;
            shoot();
            QTRY_VERIFY_WITH_TIMEOUT(wizard_->currentId() != id, pageWait());
        }
        if (wizard_->isVisible()) visited_ << wizard_->currentId();
    }

    // Goes on until the wizard closes or reaches the page `stop`; prepare(id) makes the page's choices.
    void walk(const std::function<void(int)>& prepare, int stop = -2)
    {
        // The default stop of -2 matches no page, nor the -1 that QWizard gives when it has no
        // current page, so the walk then lasts until the wizard closes. The stop page itself is
        // neither prepared nor left. The limit of 20 steps ends a walk that is stuck on one page.
        for (int step = 0; step < 20 && wizard_->isVisible() && wizard_->currentId() != stop; ++step) {
            prepare(wizard_->currentId());
            forward();
        }
    }

    void shoot()
    {
        if (shotFolder().isEmpty() || !wizard_->isVisible()) return;
        QDir().mkpath(shotFolder());
        // Page 4 in en_US becomes setup-en_US-04.png; a later picture of the same page and
        // language replaces it.
        const QString name =
            QString("setup-%1-%2.png").arg(currentLanguage).arg(wizard_->currentId(), 2, 10, QChar('0'));
        wizard_->grab().save(QDir(shotFolder()).filePath(name));
    }

private:
    std::unique_ptr<InstallWizard> wizard_;
    QList<int> visited_;
};

// Does nothing on a page without an agreement, so a walk can call it for whatever page it is on.
void acceptAgreement(QWizard& wizard, int id)
{
    if (auto* page = qobject_cast<AgreementPage*>(wizard.page(id))) page->acceptButton()->setChecked(true);
}

// Notices are windows of their own and stay open when the wizard closes, so they have to be closed
// separately.
void closeNotices()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(widget) && widget->isVisible()) widget->close();
    }
}

// The same key that the upgrade page builds when the product found is "Tarnwell". The fake table
// joins a value's name to it with a bar, as in "|DisplayVersion".
const QString kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tarnwell";

}  // namespace

// Qt Test calls each slot as a test, once for each row of the slot with the same name and _data.
// init() and cleanup() run around every row, so rows don't share state.
class InstallWizardTest : public QObject {
    Q_OBJECT
private slots:
    void init() { resetState(); }
    void cleanup() { closeNotices(); }

    void routes_data();
    void routes();
    void customFeaturesReachEngine();
    void failedRunEndsIncomplete();
    void keptOutRunSaysWhy_data();
    void keptOutRunSaysWhy();
    void otherUsersLockSaysWhy_data();
    void otherUsersLockSaysWhy();
    void languageSwitchRetranslatesWizard();
    void featureRules_data();
    void featureRules();
    void featureRulesOnWindows2000();
    void versionComparison_data();
    void versionComparison();
    void newerInstalledVersionClosesWizard();
    void upgradeNeverAddsWordTwice();
    void conflictingDriverShowsNotice();
    void licenceNeedsAcceptanceAndPrints();
    void destinationChooser();
    void escapeRefusedWhileEngineRuns();
    void restartPageRequestsRestart();
    void languageCodes();
    void firstLanguageFollowsSystemLocale();
    void olderWindowsShowsEnglishNames();
    void everyPageFitsItsTexts_data();
    void everyPageFitsItsTexts();
};

void InstallWizardTest::routes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("acceptDiagnostic");
    QTest::addColumn<bool>("custom");
    // Ids in the order of the visit, engine pages included; the walk stops at the last one.
    QTest::addColumn<QList<int>>("pages");
    // The complete argument list of the second engine run, order included.
    QTest::addColumn<QStringList>("arguments");

    // Taken from the environment, because the default destination depends on the machine.
    const QString target = "TARGET=" + qEnvironmentVariable("PROGRAMFILES") + "\\Orvenda\\Tarnwell";
    QTest::newRow("complete, German") << "de_DE" << false << false << false << QList<int>{0, 2, 3, 4, 6, 13, 14, 15}
                                      << QStringList{"TarnwellTenvo", "Install", "LANG=de", target};
    // The custom type adds pages 7 and 9 between the type page and page 13; the arguments stay the
    // same as long as no feature is unticked.
    QTest::newRow("custom, English") << "en_US" << false << false << true << QList<int>{0, 2, 3, 4, 6, 7, 9, 13, 14, 15}
                                     << QStringList{"TarnwellTenvo", "Install", "LANG=en", target};
    // In this table only the en_AU routes include a diagnostic page: 5 on a fresh install and 11
    // on an upgrade.
    QTest::newRow("complete, en_AU, diagnostic accepted")
        << "en_AU" << false << true << false << QList<int>{0, 2, 3, 4, 5, 6, 13, 14, 15}
        << QStringList{"TarnwellTenvo", "Install", "LANG=en", target, "ADD=DIAGNOSTICS"};
    // An upgrade asks for no type or folder and takes the target from the registry. The OMIT words
    // come in the order in which the upgrade page checks them. Snapshot and Mount are absent
    // because the test supplies both service keys; the others rely on C:\Tools\Tarnwell not
    // existing on the test machine.
    QTest::newRow("upgrade, en_AU, diagnostic accepted")
        << "en_AU" << true << true << false << QList<int>{0, 1, 3, 4, 11, 13, 14, 15}
        << QStringList{"TarnwellTenvo",  "Install",         "LANG=en",        "TARGET=C:\\Tools\\Tarnwell",
                       "OMIT=Console",   "OMIT=Agent",      "OMIT=Quillmark", "OMIT=Ambermoor",
                       "OMIT=Glasswick", "ADD=DIAGNOSTICS", "UPGRADE=TRUE"};
    // The engine gets the code with a hyphen, pt-BR, while the wizard uses pt_BR.
    QTest::newRow("upgrade, pt_BR") << "pt_BR" << true << false << false << QList<int>{0, 1, 3, 4, 13, 14, 15}
                                    << QStringList{"TarnwellTenvo",  "Install",
                                                   "LANG=pt-BR",     "TARGET=C:\\Tools\\Tarnwell",
                                                   "OMIT=Console",   "OMIT=Agent",
                                                   "OMIT=Quillmark", "OMIT=Ambermoor",
                                                   "OMIT=Glasswick", "UPGRADE=TRUE"};
}

void InstallWizardTest::routes()
{
    QFETCH(QString, language);
    QFETCH(bool, installed);
    QFETCH(bool, acceptDiagnostic);
    QFETCH(bool, custom);
    QFETCH(QList<int>, pages);
    QFETCH(QStringList, arguments);
    if (installed) {
        fakeengine::installed = "Tarnwell";
        fakeengine::machineValues.insert(kUninstallKey + "|DisplayVersion", "7.1.0.90");
        fakeengine::machineValues.insert(kUninstallKey + "|InstallLocation", "C:\\Tools\\Tarnwell");
        fakeengine::machineKeys << "SYSTEM\\CurrentControlSet\\Services\\orvvsm"
                                << "SYSTEM\\CurrentControlSet\\Services\\zrmount";
    }
    Driver driver(language);
    QCOMPARE(currentLanguage, language);
    // Can be set before the walk, as the page exists from the start. The upgrade routes don't
    // visit it, so there the choice has no effect.
    driver.page<SetupPage>(SetupPageId)->customButton()->setChecked(custom);
    driver.walk(
        [&](int id) {
            if (id == LicensePageId) acceptAgreement(driver.wizard(), id);
            // The licence is always accepted, the diagnostic agreement only where the row asks for
            // it.
            if (acceptDiagnostic && (id == KQDiagPageId || id == KQDiagUpgradePageId))
                acceptAgreement(driver.wizard(), id);
        },
        pages.last());
    QCOMPARE(driver.visited(), pages);
    // One run for the extract pass and one for the install pass, so neither page may start the
    // engine twice.
    QCOMPARE(fakeengine::runs.size(), 2);
    QCOMPARE(fakeengine::runs.at(0).arguments, (QStringList{"TarnwellSetup.exe", "Extract"}));
    QCOMPARE(fakeengine::runs.at(1).arguments, arguments);
    QCOMPARE(fakeengine::runs.at(1).mode, QString());
    // Accepting on a fresh install starts the diagnostic tool once. On an upgrade it only adds
    // ADD=DIAGNOSTICS to the arguments.
    QCOMPARE(fakeengine::diagnosticStarts, acceptDiagnostic && !installed ? 1 : 0);
}

void InstallWizardTest::customFeaturesReachEngine()
{
    Driver driver("de_DE");
    driver.page<SetupPage>(SetupPageId)->customButton()->setChecked(true);
    driver.walk([&](int id) { acceptAgreement(driver.wizard(), id); }, FeaturesPageId);
    FeatureTree* tree = driver.page<FeaturesPage>(FeaturesPageId)->tree();
    // Unticking Mount also drops the features that depend on it, so two clicks leave five OMIT
    // words in the list expected below.
    for (Feature feature : {Feature::Snapshot, Feature::Mount}) tree->setTicked(feature, false);
    tree->setTicked(Feature::Diagnostic, true);
    // Ticking the diagnostic tool puts its agreement next on the route.
    QCOMPARE(driver.page<FeaturesPage>(FeaturesPageId)->nextId(), int(KQDiagEULAPageId));
    driver.forward();
    QCOMPARE(driver.wizard().currentId(), int(KQDiagEULAPageId));
    QVERIFY(!driver.wizard().button(QWizard::NextButton)->isEnabled());
    acceptAgreement(driver.wizard(), KQDiagEULAPageId);
    QVERIFY(driver.wizard().button(QWizard::NextButton)->isEnabled());
    // No agreement is left after this point, so there is nothing to prepare.
    driver.walk([](int) {}, ConclusionPageId);
    // Snapshot, Mount and Ambermoor all left out: no restart is offered.
    QCOMPARE(driver.wizard().currentId(), int(ConclusionPageId));
    // Compared with order: Snapshot and Mount as they were unticked, then the three that went with
    // Mount. The folder is read after the walk, when the wizard has settled on it.
    const QStringList expected = {"TarnwellTenvo",  "Install",        "LANG=de",        "TARGET=" + destinationFolder,
                                  "OMIT=Snapshot",  "OMIT=Mount",     "OMIT=Ambermoor", "OMIT=Glasswick",
                                  "OMIT=Quillmark", "ADD=DIAGNOSTICS"};
    QCOMPARE(fakeengine::runs.last().arguments, expected);
    // The language changed on the first page, so the text has its second wording.
    QCOMPARE(driver.page<ConclusionPage>(ConclusionPageId)->textLabel()->text(),
             QString("<html>Orvenda&reg; Tarnwell&reg; Tenvo wurde erfolgreich installiert .</html>"));
}

void InstallWizardTest::failedRunEndsIncomplete()
{
    // The extract pass succeeds and the install pass fails with -2, which has to lead to the
    // conclusion page and not to the restart page.
    fakeengine::results = {0, -2};
    Driver driver("en_US");
    driver.walk([&](int id) { acceptAgreement(driver.wizard(), id); }, ConclusionPageId);
    QCOMPARE(driver.wizard().currentId(), int(ConclusionPageId));
    const QString text = driver.page<ConclusionPage>(ConclusionPageId)->textLabel()->text();
    QVERIFY2(text.contains("did not complete") && text.contains("-2"), qPrintable(text));
    QVERIFY(!text.contains("successfully"));
    QCOMPARE(installResult, -2);
}

void InstallWizardTest::keptOutRunSaysWhy_data()
{
    QTest::addColumn<QList<int>>("results");
    // The refusal comes at the first run, so the licence page is never reached.
    QTest::newRow("extract pass") << QList<int>{kAnotherRunResult};
    // The first run succeeds and the second is refused, after the licence has been accepted.
    QTest::newRow("install pass") << QList<int>{0, kAnotherRunResult};
}

// A run that another setup kept out ends the wizard on the conclusion page with the engine's words.
void InstallWizardTest::keptOutRunSaysWhy()
{
    QFETCH(QList<int>, results);
    fakeengine::results = results;
    Driver driver("en_US");
    driver.walk([&](int id) { acceptAgreement(driver.wizard(), id); }, ConclusionPageId);
    QCOMPARE(driver.wizard().currentId(), int(ConclusionPageId));
    // A refused extract pass must not be followed by an install run: one result means one run, two
    // mean two.
    QCOMPARE(fakeengine::runs.size(), results.size());
    QCOMPARE(driver.page<ConclusionPage>(ConclusionPageId)->textLabel()->text(),
             QString::fromWCharArray(kAnotherRunMessage));
    // Two results mean that the extract pass succeeded, and only then does the licence come up.
    QCOMPARE(driver.visited().contains(LicensePageId), results.size() > 1);
    QCOMPARE(installResult, kAnotherRunResult);
}

void InstallWizardTest::otherUsersLockSaysWhy_data()
{
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QList<bool>>("otherUserLocks");
    QTest::newRow("extract pass") << QList<int>{ERROR_INVALID_HANDLE} << QList<bool>{true};
    // The lists are used up in step, one entry of each for a run: the first gives 0 and false, the
    // second the error and true.
    QTest::newRow("install pass") << QList<int>{0, ERROR_ACCESS_DENIED} << QList<bool>{false, true};
}

// A run that another user's lock kept out, whatever its error, ends the wizard as one that another
// setup kept out, with the engine's words for it.
void InstallWizardTest::otherUsersLockSaysWhy()
{
    QFETCH(QList<int>, results);
    QFETCH(QList<bool>, otherUserLocks);
    fakeengine::results = results;
    fakeengine::otherUserLocks = otherUserLocks;
    Driver driver("en_US");
    driver.walk([&](int id) { acceptAgreement(driver.wizard(), id); }, ConclusionPageId);
    QCOMPARE(driver.wizard().currentId(), int(ConclusionPageId));
    QCOMPARE(fakeengine::runs.size(), results.size());
    // The lock flag decides the wording. The error numbers differ between the rows, but the text
    // is the same.
    QCOMPARE(driver.page<ConclusionPage>(ConclusionPageId)->textLabel()->text(),
             QString::fromWCharArray(kOtherUserLockMessage));
    QCOMPARE(driver.visited().contains(LicensePageId), results.size() > 1);
    // The engine's own error number is kept and not replaced by kAnotherRunResult.
    QCOMPARE(installResult, results.last());
}

void InstallWizardTest::languageSwitchRetranslatesWizard()
{
    Driver driver("de_DE");
    QCOMPARE(driver.wizard().windowTitle(), QString("Orvenda Tarnwell Tenvo Setup-Assistent"));
    QCOMPARE(driver.wizard().buttonText(QWizard::NextButton), QString("&Weiter"));
    QCOMPARE(driver.wizard().buttonText(QWizard::CancelButton), QString("Abbre&chen"));
    // Switches a wizard that is already open, so windows, buttons and pages all have to take new
    // texts without being built again.
    driver.choose("en_AU");
    QCOMPARE(currentLanguage, QString("en_AU"));
    QCOMPARE(driver.wizard().windowTitle(), QString("Orvenda Tarnwell Tenvo Setup Wizard"));
    QCOMPARE(driver.wizard().buttonText(QWizard::NextButton), QString("&Next"));
    QCOMPARE(driver.page<SetupPage>(SetupPageId)->completeButton()->text(), QString("C&omplete"));
    // A code without a catalogue is still taken as the current language, and the texts fall back
    // to the English of the source.
    switchLanguage("xx_YY");
    QApplication::processEvents();
    QCOMPARE(currentLanguage, QString("xx_YY"));
    QCOMPARE(driver.wizard().buttonText(QWizard::FinishButton), QString("&Finish"));
    // Catalogues without messages load too, though no list item selects them.
    QVERIFY(loadedTranslators().contains("ru_RU") && loadedTranslators().contains("uk_UK"));
    QCOMPARE(loadedTranslators().size(), 15);
}

void InstallWizardTest::featureRules_data()
{
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<QStringList>("tick");
    // The expected words in the order in which they enter the list. All the unticking is done
    // before the ticking.
    QTest::addColumn<QStringList>("omitted");
    // Glasswick, Ambermoor and Quillmark can't stay without Mount, so one click leaves out four
    // features.
    QTest::newRow("mount") << QStringList{"Mount"} << QStringList{}
                           << QStringList{"Mount", "Ambermoor", "Glasswick", "Quillmark"};
    // Starts from the four words of the row above. Ticking Glasswick brings back Mount, which it
    // needs, but not Ambermoor or Quillmark.
    QTest::newRow("mount, then glasswick")
        << QStringList{"Mount"} << QStringList{"Glasswick"} << QStringList{"Ambermoor", "Quillmark"};
    // Unticking Agent takes Quillmark with it; Snapshot is already on the list and isn't added
    // again.
    QTest::newRow("snapshot, then agent")
        << QStringList{"Snapshot", "Agent"} << QStringList{} << QStringList{"Snapshot", "Agent", "Quillmark"};
    // Unticking Agent also drops Snapshot and Quillmark. Ticking Quillmark then restores Agent,
    // and Snapshot stays out.
    QTest::newRow("agent, then quillmark")
        << QStringList{"Agent"} << QStringList{"Quillmark"} << QStringList{"Snapshot"};
    // No other feature follows Console, and ticking it again leaves the list empty.
    QTest::newRow("console") << QStringList{"Console"} << QStringList{"Console"} << QStringList{};
    // Ambermoor keeps its first place and isn't repeated when Mount goes.
    QTest::newRow("ambermoor, then mount") << QStringList{"Ambermoor", "Mount"} << QStringList{}
                                           << QStringList{"Ambermoor", "Mount", "Glasswick", "Quillmark"};
}

namespace {

Feature featureNamed(const QString& word)
{
    const QHash<QString, Feature> names = {{"Console", Feature::Console},     {"Agent", Feature::Agent},
                                           {"Snapshot", Feature::Snapshot},   {"Mount", Feature::Mount},
                                           {"Glasswick", Feature::Glasswick}, {"Ambermoor", Feature::Ambermoor},
                                           {"Quillmark", Feature::Quillmark}};
    // A word outside the table gives a default Feature and no error, so the rows have to keep to
    // these seven names.
    return names.value(word);
}

}  // namespace

void InstallWizardTest::featureRules()
{
    QFETCH(QStringList, untick);
    QFETCH(QStringList, tick);
    QFETCH(QStringList, omitted);
    // The tree needs no wizard; it writes straight into the shared omittedFeatures.
    FeatureTree tree;
    for (const QString& word : untick) tree.setTicked(featureNamed(word), false);
    for (const QString& word : tick) tree.setTicked(featureNamed(word), true);
    QCOMPARE(*omittedFeatures, omitted);
    for (const char* word : {"Console", "Agent", "Snapshot", "Mount", "Glasswick", "Ambermoor", "Quillmark"}) {
        // The ticks shown have to agree with the list: a feature is ticked exactly when its word
        // is not in it.
        QCOMPARE(tree.isTicked(featureNamed(word)), !omitted.contains(word));
    }
}

void InstallWizardTest::featureRulesOnWindows2000()
{
    // Set before the tree is built, since the version decides which items it gets.
    fakeengine::version = {5, 0};
    FeatureTree tree;
    int items = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) ++items;
    QCOMPARE(items, 6);
    tree.setTicked(Feature::Mount, false);
    tree.setTicked(Feature::Agent, false);
    // Glasswick and Quillmark don't appear here, although Mount and Agent take them along on newer
    // systems.
    QCOMPARE(*omittedFeatures, (QStringList{"Mount", "Ambermoor", "Agent", "Snapshot"}));
    // Emptied so that the two words checked next can come only from the Windows version.
    omittedFeatures->clear();
    diagnosticsSelected = false;
    // Skips the four leading arguments: product, command, language and target. The words added for
    // this system are in capitals, unlike those from the tree.
    QCOMPARE(buildInstallArguments().mid(4), (QStringList{"OMIT=GLASSWICK", "OMIT=QUILLMARK"}));
}

void InstallWizardTest::versionComparison_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("newer");
    QTest::newRow("equal") << "7.2.0.118" << false;
    QTest::newRow("greater build") << "7.2.0.119" << true;
    // The second part decides, 1 against 2, before the greater third part is looked at.
    QTest::newRow("smaller minor, greater third") << "7.1.5.118" << false;
    QTest::newRow("greater major") << "8.0.0.0" << true;
    // The second part splits into 2 and 1, so the third place decides: 1 against 0.
    QTest::newRow("short, 7.21.100 is 7.2.1.100") << "7.21.100" << true;
    // The first three places are equal, and the build decides: 500 against 118.
    QTest::newRow("short, 7.2.500 is 7.2.0.500") << "7.2.500" << true;
    QTest::newRow("short, 7.1.900 is 7.1.0.900") << "7.1.900" << false;
    // Two parts can't be brought to four, so nothing is compared, although 9 is greater than 7.
    QTest::newRow("two parts count as not newer") << "9.1" << false;
    // Splitting an empty string gives a single empty part, again too few to compare.
    QTest::newRow("missing value") << "" << false;
    // Four parts pass, but each reads as 0, and 0 against 7 is older.
    QTest::newRow("no numbers") << "x.y.z.w" << false;
}

void InstallWizardTest::versionComparison()
{
    QFETCH(QString, installed);
    QFETCH(bool, newer);
    QCOMPARE(installedVersionIsNewer(installed, {"7", "2", "0", "118"}), newer);
}

void InstallWizardTest::newerInstalledVersionClosesWizard()
{
    fakeengine::installed = "Tarnwell";
    // The second part, 3 against 2, makes this one newer despite its small build.
    fakeengine::machineValues.insert(kUninstallKey + "|DisplayVersion", "7.3.0.1");
    Driver driver("en_US");
    // The upgrade page closes the wizard while it is being entered, which ends the wait in
    // forward().
    driver.forward();
    QVERIFY(!driver.wizard().isVisible());
    QMessageBox* notice = driver.page<UpgradePage>(UpgradePageId)->newerVersionNotice();
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->windowTitle(), QString("Newer Version Installed"));
    QVERIFY(fakeengine::runs.isEmpty());
}

void InstallWizardTest::upgradeNeverAddsWordTwice()
{
    // A product can also be registered under a braced identifier, and the key has to be built from
    // that as well.
    fakeengine::installed = "{11111111-2222-3333-4444-555555555555}";
    fakeengine::machineValues.insert(
        "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
        "{11111111-2222-3333-4444-555555555555}|DisplayVersion",
        "4.1.100");
    Driver driver("en_US");
    driver.forward();
    QCOMPARE(driver.wizard().currentId(), int(UpgradePageId));
    QVERIFY(upgradeDetected);
    const QStringList first = *omittedFeatures;
    // Nothing is supplied but the version, so every check finds its feature missing. Major version
    // 4 lets Ambermoor be looked for but not Quillmark, which is why that word is absent.
    QCOMPARE(first, (QStringList{"Console", "Agent", "Snapshot", "Mount", "Ambermoor", "Glasswick"}));
    // Back and forward initialise the page a second time over a list that is already filled.
    driver.wizard().back();
    driver.forward();
    QCOMPARE(*omittedFeatures, first);
}

void InstallWizardTest::conflictingDriverShowsNotice()
{
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath("System32/Drivers")));
    // The file stays empty: its name in the driver folder is enough to bring up the notice.
    QFile driverFile(root.filePath("System32/Drivers/snman380.sys"));
    QVERIFY(driverFile.open(QIODevice::WriteOnly));
    driverFile.close();
    const QByteArray saved = qgetenv("SystemRoot");
    // Points the wizard at the made-up Windows folder only while it is being built; the real value
    // is put back straight afterwards for everything that runs later.
    qputenv("SystemRoot", QDir::toNativeSeparators(root.path()).toLocal8Bit());
    // Makes the wizard look like a 32-bit program on 64-bit Windows, where file system redirection
    // affects what is seen in System32.
    fakeengine::wow64 = true;
    Driver driver("en_US");
    qputenv("SystemRoot", saved);
    QMessageBox* notice = driver.page<LanguagePage>(LanguagePageId)->compatibilityNotice();
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), pageWait());
    // Counts up when redirection is switched off and down when it comes back, so 0 means that none
    // was left off.
    QCOMPARE(fakeengine::redirectionOff, 0);
    QTest::mouseClick(notice->buttons().first(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!driver.wizard().isVisible(), pageWait());
    QVERIFY(fakeengine::runs.isEmpty());
}

void InstallWizardTest::licenceNeedsAcceptanceAndPrints()
{
    QTemporaryDir temp;
    // The folder has the engine's form of the code, pt-PT, though the wizard is driven with pt_PT.
    QVERIFY(QDir().mkpath(temp.filePath("OrvendaSetup/EULA/pt-PT")));
    QFile eula(temp.filePath("OrvendaSetup/EULA/pt-PT/EULA.htm"));
    QVERIFY(eula.open(QIODevice::WriteOnly));
    // The literal is split after the escape because the following letter a is a hexadecimal digit
    // and would be read as part of it.
    eula.write(
        "<html><body><h1>Contrato de licen\xc3\xa7"
        "a</h1><p>Termos do contrato.</p></body></html>");
    eula.close();
    const QByteArray saved = qgetenv("TEMP");
    // Has to last until the licence page has loaded its text; the old value is restored after the
    // walk.
    qputenv("TEMP", QDir::toNativeSeparators(temp.path()).toLocal8Bit());
    Driver driver("pt_PT");
    driver.walk([](int) {}, LicensePageId);
    qputenv("TEMP", saved);
    QWizard& wizard = driver.wizard();
    QVERIFY(driver.page<AgreementPage>(LicensePageId)->agreementView()->toPlainText().contains("Termos do contrato"));
    QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
    QVERIFY(wizard.button(QWizard::CustomButton1)->isVisible());
    acceptAgreement(wizard, LicensePageId);
    QVERIFY(wizard.button(QWizard::NextButton)->isEnabled());

    // Static because the lambda below captures nothing, and because the hook stays set after this
    // test has returned.
    static QString pdf;
    pdf = temp.filePath("agreement.pdf");
    // Takes the place of the print dialog: it sends the output to a PDF file and returns true so
    // that printing goes on.
    askToPrint = [](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    QTest::mouseClick(wizard.button(QWizard::CustomButton1), Qt::LeftButton);
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    // A PDF file starts with these five characters; the size check then rules out one that is
    // almost empty.
    QVERIFY(printed.read(5) == "%PDF-");
    QVERIFY(printed.size() > 1000);

    driver.forward();
    QCOMPARE(wizard.currentId(), int(SetupPageId));
    // The print button belongs to the agreement and has to go when the next page comes up.
    QVERIFY(!wizard.button(QWizard::CustomButton1)->isVisible());
}

void InstallWizardTest::destinationChooser()
{
    DestinationPage page;
    const QString standard = qEnvironmentVariable("PROGRAMFILES") + "\\Orvenda\\Tarnwell";
    // Building the page is enough to set the default folder, since resetState() left it empty.
    QCOMPARE(destinationFolder, standard);
    // An empty answer is what a cancelled folder dialog gives, and it must leave the folder alone.
    chooseFolder = [](QWidget*, const QString&) { return QString(); };
    page.fileButtonClicked();
    QCOMPARE(destinationFolder, standard);
    // Qt's dialogs answer with forward slashes; the wizard has to store the folder with
    // backslashes.
    chooseFolder = [](QWidget*, const QString&) { return QString("D:/Backup Tools/Tarnwell"); };
    page.fileButtonClicked();
    QCOMPARE(destinationFolder, QString("D:\\Backup Tools\\Tarnwell"));
    QCOMPARE(page.folderLabel()->text(), destinationFolder);
    page.defaultButtonClicked();
    QCOMPARE(destinationFolder, standard);
    QCOMPARE(page.folderLabel()->text(), standard);
}

void InstallWizardTest::escapeRefusedWhileEngineRuns()
{
    {
        // The extract pass may be cancelled: the program then ends while it runs.
        fakeengine::holdRuns = true;
        Driver extracting("en_US");
        extracting.forward();
        // Clicked directly, because forward() would wait for the extract page to end, and the held
        // run keeps it there.
        QTest::mouseClick(extracting.wizard().button(QWizard::CommitButton), Qt::LeftButton);
        QCOMPARE(extracting.wizard().currentId(), int(ExtractPageId));
        QVERIFY(extracting.wizard().button(QWizard::CancelButton)->isEnabled());
        QTest::mouseClick(extracting.wizard().button(QWizard::CancelButton), Qt::LeftButton);
        QVERIFY(!extracting.wizard().isVisible());
        // The wizard has closed, but the engine thread is still waiting at the gate.
        QVERIFY(engineRunning);
        fakeengine::release();
        // The thread has to finish before resetState() clears the lists that it writes to.
        QTRY_VERIFY_WITH_TIMEOUT(!engineRunning, pageWait());
        resetState();
    }
    Driver driver("en_US");
    driver.walk([&](int id) { acceptAgreement(driver.wizard(), id); }, InstallPageId);
    // Set only now, so that the extract pass on the way here ran through without a release.
    fakeengine::holdRuns = true;
    QTest::mouseClick(driver.wizard().button(QWizard::CommitButton), Qt::LeftButton);
    QCOMPARE(driver.wizard().currentId(), int(ProgressPageId));
    QVERIFY(!driver.wizard().button(QWizard::CancelButton)->isEnabled());
    // Escape and closing the window bypass the disabled Cancel button, so each has to be refused
    // separately.
    QTest::keyClick(&driver.wizard(), Qt::Key_Escape);
    driver.wizard().close();
    QVERIFY(driver.wizard().isVisible());
    fakeengine::release();
    QTRY_COMPARE_WITH_TIMEOUT(driver.wizard().currentId(), int(RebootPageId), pageWait());
    // Once the engine has finished, the refusal must be lifted again.
    QTest::keyClick(&driver.wizard(), Qt::Key_Escape);
    QVERIFY(!driver.wizard().isVisible());
}

void InstallWizardTest::restartPageRequestsRestart()
{
    // Two rounds in one test, so each resets the state and closes its notices itself; init() and
    // cleanup() run only around the whole.
    for (bool now : {false, true}) {
        resetState();
        Driver driver("en_US");
        driver.walk([&](int id) { acceptAgreement(driver.wizard(), id); }, RebootPageId);
        auto* page = driver.page<RebootPage>(RebootPageId);
        QTRY_VERIFY_WITH_TIMEOUT(page->notice()->isVisible(), pageWait());
        QVERIFY(page->restartNowButton()->isChecked());
        QVERIFY(!driver.wizard().button(QWizard::BackButton)->isEnabled());
        // For "now" this changes nothing, as the other button is checked from the start. For
        // "later" it takes over the check.
        page->restartLaterButton()->setChecked(!now);
        driver.forward();
        QVERIFY(!driver.wizard().isVisible());
        QCOMPARE(fakeengine::restarts, now ? 1 : 0);
        closeNotices();
    }
}

void InstallWizardTest::languageCodes()
{
    // English loses its region, while Portuguese and Chinese keep theirs with a hyphen, since both
    // of their variants are offered.
    const QList<QPair<QString, QString>> codes = {{"de_DE", "de"},    {"en_AU", "en"},    {"en_US", "en"},
                                                  {"pt_BR", "pt-BR"}, {"pt_PT", "pt-PT"}, {"zh_CN", "zh-CN"},
                                                  {"zh_TW", "zh-TW"}, {"uk_UK", "uk"},    {"ja_JP", "ja"}};
    for (const auto& code : codes) QCOMPARE(engineLanguageCode(code.first), code.second);
}

void InstallWizardTest::firstLanguageFollowsSystemLocale()
{
    const QString expected = qEnvironmentVariable("TARNWELL_EXPECT_LANGUAGE");
    // The outcome depends on the machine's locale, so the test is skipped unless the caller says
    // which language to expect.
    if (expected.isEmpty()) QSKIP("run with a system locale and TARNWELL_EXPECT_LANGUAGE");
    // Built without a Driver, which would choose a language itself and hide the one picked at the
    // start.
    InstallWizard wizard;
    QCOMPARE(currentLanguage, expected);
    QListWidget* list = qobject_cast<LanguagePage*>(wizard.page(LanguagePageId))->languageList();
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().first()->data(Qt::WhatsThisRole).toString(), expected);
    QApplication::processEvents();
    if (expected == "de_DE") QCOMPARE(wizard.buttonText(QWizard::NextButton), QString("&Weiter"));
}

void InstallWizardTest::olderWindowsShowsEnglishNames()
{
    const QStringList vista = {"Čeština", "日本語", "한국어", "简体中文", "繁體中文"};
    const QStringList xp = {"Czech", "Japanese", "Korean", "Simplified Chinese", "Traditional Chinese"};
    for (int major : {5, 6}) {
        // Set before the page is built, which fills its list according to the version. The two
        // rounds stand for Windows 5.1 and 6.1.
        fakeengine::version = {major, 1};
        LanguagePage page;
        QStringList names;
        for (int row = 0; row < page.languageList()->count(); ++row) names << page.languageList()->item(row)->text();
        QCOMPARE(names.size(), 15);
        // With major version 5 these five languages have to be listed by their English names, with
        // 6 by their own.
        for (const QString& name : major == 5 ? xp : vista) QVERIFY2(names.contains(name), qPrintable(name));
        QCOMPARE(names.at(3), QString("English (Australia, New Zealand)"));
    }
}

void InstallWizardTest::everyPageFitsItsTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("upgrade");
    for (const char* language : {"en_US", "cs_CZ", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "pl_PL",
                                 "pt_BR", "pt_PT", "tr_TR", "zh_CN", "zh_TW"}) {
        QTest::newRow(qPrintable(QString("%1, custom").arg(language))) << QString(language) << false;
        QTest::newRow(qPrintable(QString("%1, upgrade").arg(language))) << QString(language) << true;
    }
    // Added because this language also brings up the diagnostic pages, which the others don't
    // show.
    QTest::newRow("en_AU, custom") << "en_AU" << false;
    QTest::newRow("en_AU, upgrade") << "en_AU" << true;
}

void InstallWizardTest::everyPageFitsItsTexts()
{
    QFETCH(QString, language);
    QFETCH(bool, upgrade);
    if (upgrade) {
        fakeengine::installed = "Tarnwell";
        fakeengine::machineValues.insert(kUninstallKey + "|DisplayVersion", "7.1.0.90");
    }
    // Keeps the engine pages on screen until they have been measured; without it they could move
    // on by themselves first.
    fakeengine::holdRuns = true;
    Driver driver(language);
    driver.page<SetupPage>(SetupPageId)->customButton()->setChecked(true);
    // Findings are collected over the whole route and reported together at the end, so one run
    // shows every page that is too small.
    QStringList clipped;
    QStringList cut;
    QList<int> seen;
    for (int step = 0; step < 20 && driver.wizard().isVisible(); ++step) {
        const int id = driver.wizard().currentId();
        seen << id;
        // Lets pending layout and language events take effect, so that the final sizes are
        // measured.
        QApplication::processEvents();
        for (const QString& text : clippedTexts(driver.wizard())) clipped << QString("page %1: %2").arg(id).arg(text);
        for (const QString& widget : cutWidgets(driver.wizard())) cut << QString("page %1: %2").arg(id).arg(widget);
        driver.shoot();
        if (id == ExtractPageId || id == ProgressPageId) {
            // One release for each engine page, which then moves on without a click.
            fakeengine::release();
            QTRY_VERIFY_WITH_TIMEOUT(driver.wizard().currentId() != id, pageWait());
            continue;
        }
        // Brings the diagnostic tool's agreement into the route, so that its page is measured too.
        if (id == FeaturesPageId)
            driver.page<FeaturesPage>(FeaturesPageId)->tree()->setTicked(Feature::Diagnostic, true);
        // The last page has been measured by now, and there is nothing further to go on to.
        if (id == RebootPageId || id == ConclusionPageId) break;
        acceptAgreement(driver.wizard(), id);
        // A commit page hides Next and shows the commit button in its place.
        QAbstractButton* next = driver.wizard().button(
            driver.wizard().currentPage()->isCommitPage() ? QWizard::CommitButton : QWizard::NextButton);
        QTest::mouseClick(next, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(driver.wizard().currentId() != id, pageWait());
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    // The upgrade has no service keys, so Snapshot, Mount and Ambermoor are all left out and no
    // restart is offered. The custom install keeps them and ends on the restart page.
    QVERIFY(seen.contains(upgrade ? ConclusionPageId : RebootPageId));
}

int main(int argc, char** argv)
{
    Application application(argc, argv);
    // Registers the resources by name, which Qt needs when they are linked from a static library.
    // It has to come before anything is read from a path that starts with a colon.
    Q_INIT_RESOURCE(setup_wizard);
    loadTranslations(":/locale");
    resetState();
    InstallWizardTest test;
    // The number of failed tests becomes the exit code, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "install_wizard_test.moc"
