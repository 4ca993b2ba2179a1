/*
 * Turns the choices made on earlier pages into the engine's Install command and runs it.
 * InstallPage leads to ProgressPage, whose base class gets a function that builds the arguments,
 * and nextId() picks the closing page from offerReboot and installResult.
 */
#include "progress_pages.h"

#include "application.h"
#include "engine_link.h"
#include "wizard_state.h"

#include <QLabel>
#include <QVariant>

namespace {

// An entry counts once even when it names more than one of the three.
bool namesDriverFeature(const QString& entry)
{
    for (const char* word : {"SNAPSHOT", "MOUNT", "AMBERMOOR"}) {
        if (entry.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
    }
    return false;
}

}  // namespace

QStringList buildInstallArguments()
{
    QStringList words = {"TarnwellTenvo", "Install", "LANG=" + engineLanguageCode(currentLanguage),
                         "TARGET=" + destinationFolder};
    if (isWindows2000())
        words << "OMIT=GLASSWICK"
              << "OMIT=QUILLMARK";
    // Counts only the user's omissions; the two words added above for Windows 2000 are left out.
    int driverFeatures = 0;
    for (const QString& entry : *omittedFeatures) {
        words << "OMIT=" + entry;
        if (namesDriverFeature(entry)) ++driverFeatures;
    }
    // Leaving out SNAPSHOT, MOUNT and AMBERMOOR as three entries gives 3 and drops the restart
    // offer; leaving out two keeps it.
    if (driverFeatures == 3) offerReboot = false;
    if (diagnosticsSelected) words << "ADD=DIAGNOSTICS";
    if (upgradeDetected) words << "UPGRADE=TRUE";
    return words;
}

ProgressPage::ProgressPage(QWidget* parent)
    : EngineRunPage(
          [this] {
              // Only acceptance changes the flag, so a choice made on SetupPage or FeaturesPage
              // survives when the upgrade page was not used.
              if (field("acceptKQDiagUpgradeRadioButton").toBool()) diagnosticsSelected = true;
              return buildInstallArguments();
          },
          parent)
{
    translateWith([this] {
        setTexts(tr("Installing"), tr("Installation in progress. Do not turn off your computer."), tr("Installing..."));
    });
}

// A failed run ends on the conclusion page, which then says so; no restart is offered for it.
int ProgressPage::nextId() const
{
    return offerReboot && installResult == 0 ? RebootPageId : ConclusionPageId;
}

InstallPage::InstallPage(QWidget* parent) : ReadyPage(ProgressPageId, parent)
{
    translateWith([this] {
        setTexts(tr("Ready to Install"), tr("Begin installation."), tr("&Install"),
                 tr("Click Install to begin the installation.\n\nTo review or change installation settings, "
                    "click Back. Click Cancel to exit."));
    });
}
