#include "mode_page.h"

#include "application.h"
#include "image_label.h"
#include "saved_command_line.h"
#include "uninstall_wizard.h"
#include "wizard_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

ModePage::ModePage(QWidget* parent) : TranslatedPage(parent)
{
    label_ = new QLabel(this);
    label_->setWordWrap(true);
    modify_ = new QRadioButton(this);
    repair_ = new QRadioButton(this);
    uninstall_ = new QRadioButton(this);
    uninstall_->setChecked(true);
    translateWith([this] {
        label_->setText(tr("<b>Select the desired maintenance operation:</b>"));
        modify_->setText(tr("&Modify"));
        repair_->setText(tr("&Repair"));
        uninstall_->setText(tr("&Uninstall"));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addSpacing(20);
    layout->addWidget(imageLabel(":/images/KQwatermark.png", this));
    layout->addSpacing(50);
    layout->addWidget(label_);
    for (QRadioButton* button : {modify_, repair_, uninstall_}) {
        layout->addSpacing(10);
        layout->addWidget(button);
    }
    layout->addStretch();
}

void ModePage::initializePage()
{
    savedArguments = splitInstallString(readInstallString());
    for (const QString& word : savedArguments) {
        if (isOption(word, "OMIT") && !word.contains("UNINSTALLER", Qt::CaseInsensitive)) {
            omittedFeatures->append(word.mid(5).toUpper());
        }
        if (word.compare("ADD=DIAGNOSTICS", Qt::CaseInsensitive) == 0) diagnosticsSelected = true;
        if (isOption(word, "LANG")) switchLanguage(catalogueCodeOf(word.mid(5)));
    }
    // This runs while the window is first shown, which sizes it right after; Qt only posts the language
    // change, so deliver it now, or the window keeps the size of the English texts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Without a saved install command there is nothing to modify or repair.
    const bool usable = savedCommandUsable(savedArguments);
    modify_->setEnabled(usable);
    repair_->setEnabled(usable);
}

int ModePage::nextId() const
{
    if (modify_->isChecked()) {
        maintenanceMode = "Modify";
        return FeaturesPageId;
    }
    maintenanceMode = repair_->isChecked() ? "Repair" : "Uninstall";
    return InstallPageId;
}
