/*
 * Selects the wizard's language, warns about conflicting drivers and tests for an installed
 * product. The constructor picks a starting language from the system locale, and later selections
 * switch it through setLanguage(). Entering the page runs the driver test, whose notice closes the
 * wizard when its button is clicked. nextId() does the product lookup and records an upgrade in
 * upgradeDetected, which later pages use to choose their route.
 */
#include "language_page.h"

#include "application.h"
#include "engine_link.h"
#include "product.h"
#include "wizard_state.h"

#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWizard>

namespace {

// One row of the language list; the code is what switchLanguage() receives, and the names are for
// display.
struct Language {
    const char* nativeName;  // UTF-8
    const char* englishName;
    const char* code;
};

// The en_US row must stay, because the constructor falls back on it when the system locale has no
// row.
const Language kLanguages[] = {
    {"Čeština", "Czech", "cs_CZ"},
    {"Deutsch", "Deutsch", "de_DE"},
    {"English", "English", "en_US"},
    {"English (Australia, New Zealand)", "English (Australia, New Zealand)", "en_AU"},
    {"Español", "Español", "es_ES"},
    {"Français", "Français", "fr_FR"},
    {"Italiano", "Italiano", "it_IT"},
    {"日本語", "Japanese", "ja_JP"},
    {"한국어", "Korean", "ko_KR"},
    {"Polski", "Polski", "pl_PL"},
    {"Português do Brasil", "Português do Brasil", "pt_BR"},
    {"Português Europeu", "Português Europeu", "pt_PT"},
    {"Türkçe", "Türkçe", "tr_TR"},
    {"简体中文", "Simplified Chinese", "zh_CN"},
    {"繁體中文", "Traditional Chinese", "zh_TW"},
};

// The drivers of another vendor's backup product that conflict with ours.
bool conflictingDriverPresent()
{
    const QString drivers = qEnvironmentVariable("SystemRoot") + "\\System32\\Drivers";
    for (const wchar_t* name : kConflictingDrivers) {
        // On 64-bit Windows a 32-bit process is redirected away from the real System32 folder.
        // Redirection is turned off just for the file test and restored before the early return,
        // so that later file access is not affected.
        const bool wow64 = enginelink::isWow64();
        if (wow64) enginelink::disableWow64Redirection();
        const bool present = QFileInfo::exists(drivers + '\\' + QString::fromWCharArray(name) + ".sys");
        if (wow64) enginelink::revertWow64Redirection();
        if (present) return true;
    }
    return false;
}

}  // namespace

LanguagePage::LanguagePage(QWidget* parent) : QWizardPage(parent)
{
    // It has no parent, so the destructor deletes it. It and its button are created before
    // retranslateUi(), which writes to both.
    notice_ = new QMessageBox;
    notice_->setIcon(QMessageBox::Warning);
    notice_->setStandardButtons(QMessageBox::NoButton);
    okButton_ = new QPushButton;
    notice_->addButton(okButton_, QMessageBox::AcceptRole);
    connect(okButton_, &QPushButton::clicked, this, &LanguagePage::snapmanButtonClicked);
    retranslateUi();

    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    const bool vistaOrLater = enginelink::windowsVersion().major >= 6;
    QHash<QString, QListWidgetItem*> byCode;
    for (const Language& language : kLanguages) {
        // Version 6 and up lists Czech by its native name, while 5 lists it as "Czech".
        auto* item = new QListWidgetItem(QString::fromUtf8(vistaOrLater ? language.nativeName : language.englishName));
        // The code travels with the item, so setLanguage() does not depend on the displayed name
        // or the row number.
        item->setData(Qt::WhatsThisRole, QString::fromLatin1(language.code));
        list_->addItem(item);
        byCode.insert(language.code, item);
    }
    // A system locale of de_DE selects Deutsch; de_AT has no row and falls back to en_US.
    QListWidgetItem* first = byCode.value(QLocale::system().name(), byCode.value("en_US"));
    first->setSelected(true);
    list_->setCurrentItem(first);
    // Called directly because the selection signal is not connected yet, so the preselected
    // language would otherwise not be applied.
    setLanguage();
    connect(list_, &QListWidget::itemSelectionChanged, this, &LanguagePage::setLanguage);

    setMinimumHeight(268);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
}

LanguagePage::~LanguagePage()
{
    delete notice_;
}

void LanguagePage::setLanguage()
{
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // Without a selected item the current language stays.
    if (selected.isEmpty()) return;
    switchLanguage(selected.first()->data(Qt::WhatsThisRole).toString());
}

void LanguagePage::snapmanButtonClicked()
{
    if (wizard()) wizard()->close();
}

void LanguagePage::initializePage()
{
    // The notice is shown without blocking, so the wizard stays responsive behind it.
    if (conflictingDriverPresent()) notice_->show();
}

int LanguagePage::nextId() const
{
    const QString installed = enginelink::findInstalledProduct();
    for (const QString& key : enginelink::productKeyNames()) {
        // A match with any of the product key names, in any letter case, counts as an upgrade.
        // QWizard may ask for the next page more than once, so the lookup can repeat; here the
        // flag only goes from false to true.
        if (installed.compare(key, Qt::CaseInsensitive) == 0) {
            upgradeDetected = true;
            return UpgradePageId;
        }
    }
    return IntroPageId;
}

void LanguagePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWizardPage::changeEvent(event);
}

void LanguagePage::retranslateUi()
{
    setTitle(tr("Installation Language"));
    setSubTitle(tr("Select the language to use for installation."));
    notice_->setWindowTitle(tr("Compatibility Issue"));
    notice_->setText(
        tr("<html>The wizard has found snapman.sys on this computer. This driver belongs to Acronis&reg; True "
           "Image&trade;, which has known compatibility issues with Orvenda&reg; Tarnwell&reg; Tenvo.<br><br>"
           "Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on "
           "support.orvenda.com describes how to remove snapman.</html>"));
    okButton_->setText(tr("OK"));
}
