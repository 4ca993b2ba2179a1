// The application object of both wizards: it loads the translation catalogues once and switches the
// installed one when the user picks another language.
#pragma once

#include <QApplication>
#include <QHash>
#include <QString>

class QDir;
class QTranslator;

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

public slots:
    void setLanguage(const QString& locale);
};

// The code last passed to Application::setLanguage, also when no catalogue exists for it.
extern QString currentLanguage;

void loadTranslations(const QString& folder);
void loadTranslators(const QDir& folder);
const QHash<QString, QTranslator*>& loadedTranslators();

// The engine's LANG value and agreement folder of a catalogue code: de_DE gives de, pt_BR gives pt-BR.
QString engineLanguageCode(const QString& code);

// Switches the running application's language; both wizards run inside an Application.
void switchLanguage(const QString& code);
