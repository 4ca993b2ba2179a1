#include "application.h"

#include <QDir>
#include <QFileInfo>
#include <QTranslator>

QString currentLanguage;

namespace {

QHash<QString, QTranslator*> translators;
QTranslator* currentTranslator = nullptr;

// "pt_BR.qm" gives pt_BR; "setup_de_de.qm" gives de_DE; a name without "_" gives nothing.
QString catalogueKey(const QFileInfo& file)
{
    const QString base = file.fileName().section('.', 0, 0);
    const QStringList parts = base.split('_', Qt::KeepEmptyParts);
    if (parts.size() < 2) return {};
    return parts.at(parts.size() - 2).toLower() + '_' + parts.last().toUpper();
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application() = default;

void Application::setLanguage(const QString& locale)
{
    if (currentTranslator) removeTranslator(currentTranslator);
    currentTranslator = translators.value(locale, nullptr);
    currentLanguage = locale;
    if (currentTranslator) installTranslator(currentTranslator);
}

void loadTranslations(const QString& folder)
{
    loadTranslators(QDir(folder));
}

void loadTranslators(const QDir& folder)
{
    const QFileInfoList entries = folder.entryInfoList({"*_*.qm"}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString key = catalogueKey(entry);
        if (key.isEmpty()) continue;
        auto* translator = new QTranslator(qApp);
        if (translator->load(entry.absoluteFilePath())) {
            translators.insert(key, translator);
        } else {
            delete translator;
        }
    }
}

const QHash<QString, QTranslator*>& loadedTranslators()
{
    return translators;
}

QString engineLanguageCode(const QString& code)
{
    QString converted = code;
    if (converted.size() > 2) converted[2] = '-';
    if (converted.startsWith("pt") || converted.startsWith("zh")) return converted;
    converted.chop(3);
    return converted;
}

void switchLanguage(const QString& code)
{
    static_cast<Application*>(qApp)->setLanguage(code);
}
