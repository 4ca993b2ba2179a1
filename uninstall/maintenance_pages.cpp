#include "maintenance_pages.h"

#include "engine_link.h"
#include "feature_tree.h"
#include "saved_command_line.h"
#include "wizard_state.h"

#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace {

struct RestoreRule {
    const char* word;
    std::vector<Feature> untick;
};

// The saved OMIT words, in upper case, turned back into unticked items.
const std::vector<RestoreRule> kRestoreTable = {
    {"CONSOLE", {Feature::Console}},     {"AGENT", {Feature::Agent, Feature::Snapshot}},
    {"SNAPSHOT", {Feature::Snapshot}},   {"MOUNT", {Feature::Mount, Feature::Ambermoor}},
    {"AMBERMOOR", {Feature::Ambermoor}}, {"GLASSWICK", {Feature::Glasswick}},
    {"QUILLMARK", {Feature::Quillmark}},
};

}  // namespace

FeaturesPage::FeaturesPage(QWidget* parent) : FeatureTreePage(parent)
{
    tree()->item(Feature::Diagnostic)->setCheckState(0, Qt::Unchecked);
    translateWith([this] {
        setTexts(tr("Select Features"), tr("Select the features to be installed or removed."),
                 tr("Select the features you want to install. Deselect any features you do not want to install "
                    "or you want removed."),
                 false);
    });
}

void FeaturesPage::initializePage()
{
    for (const RestoreRule& rule : kRestoreTable) {
        // Glasswick and Quillmark have no items on Windows 2000; their words stay as they are.
        if (!tree()->item(rule.untick.front())) continue;
        const int found = omittedFeatures->indexOf(rule.word);
        if (found < 0) continue;
        omittedFeatures->removeAt(found);
        for (Feature feature : rule.untick) tree()->setTicked(feature, false);
    }
    if (diagnosticsSelected) tree()->setTicked(Feature::Diagnostic, true);
}

int FeaturesPage::nextId() const
{
    const bool savedWithDiagnostics = savedArguments.contains("ADD=DIAGNOSTICS", Qt::CaseInsensitive);
    return diagnosticsSelected && !savedWithDiagnostics ? KQDiagEULAPageId : InstallPageId;
}

KQDiagEULAPage::KQDiagEULAPage(QWidget* parent) : AgreementPage(true, parent)
{
    translateWith([this] { setDiagnosticAgreementTexts(*this); });
    registerField("acceptKQDiagEULARadioButton*", acceptButton());
}

void KQDiagEULAPage::initializePage()
{
    showFile(":/KQDiagEULA.txt", false);
}

InstallPage::InstallPage(QWidget* parent) : ReadyPage(ProgressPageId, parent)
{
    translateWith([this] {
        setTexts(tr("Ready to perform changes"), tr("The wizard is ready to perfom the requested operation."),
                 tr("&Next"),
                 tr("Click Next to begin the operation.\n\nIf you want to review or change any of your settings, "
                    "click Back. Click Cancel to exit the wizard."));
    });
}

ProgressPage::ProgressPage(QWidget* parent)
    : EngineRunPage(
          [] {
              return maintenanceArguments(maintenanceMode, savedArguments, *omittedFeatures, diagnosticsSelected,
                                          isWindows2000());
          },
          parent)
{
    translateWith([this] {
        setTexts(tr("Processing"), tr("The requested operation is in progress. Do not turn off your computer."),
                 tr("Processing"));
    });
}

ConclusionPage::ConclusionPage(QWidget* parent) : ClosingPage(Restart::Offered, parent)
{
    translateWith([this] {
        setRestartTexts(tr("&Yes, I want to restart my computer now."), tr("&No, I will restart my computer later."));
        closing()->setText(!languageChanged() ? tr("Click Finish to exit.") : tr("Click Finish to exit wizard."));
        showOutcome(tr("<b>Operation Complete</b>"),
                    tr("<html>Your Orvenda&reg; product has been successfully modified. Restart your computer to "
                       "finalize changes.</html>"),
                    tr("<b>Operation Incomplete</b>"),
                    tr("<html>The requested operation on your Orvenda&reg; product did not complete. It ended "
                       "with error code %1.</html>"));
    });
    layOutEvenly(":/images/KQwatermark.png");
}
