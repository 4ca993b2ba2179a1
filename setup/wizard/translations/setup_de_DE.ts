<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um das Setup abzuschließen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Installation nicht abgeschlossen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Die Installation von Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo wurde nicht abgeschlossen. Setup wurde mit dem Fehlercode %1 beendet.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Installation abgeschlossen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo wurde erfolgreich installiert.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo wurde erfolgreich installiert .&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>Installationsort</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>Wählen Sie einen Installationsordner.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo installieren in:&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation>Installationsdateien werden entpackt</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>Warten Sie, bis die Dateien entpackt sind.</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Entpacken...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Management Console</source>
        <translation>Verwaltungskonsole</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>Sicherungs-Agent</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>SnapShot-Treiber</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>Bereitstellungsdienste</translation>
    </message>
    <message>
        <source>Glasswick</source>
        <translation>Glasswick</translation>
    </message>
    <message>
        <source>Ambermoor</source>
        <translation>Ambermoor</translation>
    </message>
    <message>
        <source>Quillmark</source>
        <translation>Quillmark</translation>
    </message>
    <message>
        <source>KQDiagnostic Tool</source>
        <translation>KQDiagnostic-Tool</translation>
    </message>
    <message>
        <source>Select Features</source>
        <translation>Funktionen auswählen</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>Wählen Sie die zu installierenden Funktionen.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>Wählen Sie die Funktionen, die Sie installieren möchten. Heben Sie die Auswahl der Funktionen auf, die Sie nicht installieren möchten.</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>Installation starten.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>Klicken Sie auf „Installieren“, um die Installation zu starten.

Klicken Sie auf „Zurück“, um die Installationseinstellungen zu prüfen oder zu ändern. Klicken Sie auf „Abbrechen“, um das Setup zu beenden.</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Orvenda Tarnwell Tenvo Setup-Assistent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Willkommen beim Installationsassistenten für Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Dieser Assistent installiert Tarnwell&amp;reg; Tenvo auf Ihrem Computer. Klicken Sie auf „Weiter“, um fortzufahren.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic-Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Bitte lesen Sie die folgende Lizenzvereinbarung.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>Die Installation des KQDiagnostic-Tools erfordert die Zustimmung zu dieser zusätzlichen Lizenzvereinbarung.
Bitte lesen und akzeptieren Sie die Lizenzvereinbarung, oder wählen Sie die Installation von KQDiagnostic ab.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Ich &amp;akzeptiere die Bedingungen der Lizenzvereinbarung.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>Ich akzeptiere die Bedingungen der Lizenzvereinbarung &amp;nicht.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>KQDiagPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>Aus&amp;führen</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>Systemdiagnose</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>Bitte führen Sie eine Diagnose der Systemkompatibilität aus.</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>Wir empfehlen, vor der Installation eine Diagnose der Systemkompatibilität auszuführen.
Die Diagnose wird in einem neuen Fenster ausgeführt und zeigt dort ihre Ergebnisse an,
mit Anweisungen zum Beheben gefundener Konfigurationsprobleme.
Bitte befolgen Sie diese Anweisungen, bevor Sie Ihre erste Sicherung erstellen.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>Ich &amp;akzeptiere die Bedingungen der Lizenzvereinbarung. Diagnose ausführen. (Empfohlen)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>Ich akzeptiere die Bedingungen der Lizenzvereinbarung &amp;nicht. Diagnose überspringen.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic-Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Bitte lesen Sie die folgende Lizenzvereinbarung.</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>Die Verwendung des KQDiagnostic-Tools erfordert die Zustimmung zu dieser zusätzlichen Lizenzvereinbarung.
Bitte lesen und akzeptieren Sie die Lizenzvereinbarung. Wenn Sie die Lizenzvereinbarung ablehnen,
wird KQDiagnostic von diesem Computer entfernt.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Ich &amp;akzeptiere die Bedingungen der Lizenzvereinbarung.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>Ich akzeptiere die Bedingungen der Lizenzvereinbarung &amp;nicht.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation>Installationssprache</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>Wählen Sie die Sprache für die Installation.</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>Kompatibilitätsproblem</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Der Assistent hat snapman.sys auf diesem Computer gefunden. Dieser Treiber gehört zu Acronis&amp;reg; True Image&amp;trade;, das bekannte Kompatibilitätsprobleme mit Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo hat.&lt;br&gt;&lt;br&gt;Deinstallieren Sie Acronis True Image, bevor Sie Tarnwell Tenvo installieren. Der Knowledge-Base-Artikel 1207 auf support.orvenda.com beschreibt, wie Sie snapman entfernen.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Bitte lesen Sie die folgende Lizenzvereinbarung.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Ich &amp;akzeptiere die Bedingungen der Lizenzvereinbarung.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>Ich akzeptiere die Bedingungen der Lizenzvereinbarung &amp;nicht.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>Die Installation wird ausgeführt. Schalten Sie den Computer nicht aus.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installation läuft...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>Installation erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>Installation erfolgreich</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Installation abgeschlossen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo wurde erfolgreich installiert. Bevor Sie das Programm verwenden können, müssen Sie den Computer neu starten.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Ja, ich möchte den Computer jetzt neu starten.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Nein, ich starte den Computer später neu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(Bitte beachten Sie: Sicherungen werden erst nach einem Neustart des Systems ausgeführt.)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um das Setup abzuschließen.</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>Bitte starten Sie den Computer sofort neu. Sicherungen werden erst nach einem Neustart des Systems ausgeführt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Installation Type</source>
        <translation>Installationsart</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>Wählen Sie eine Installationsart.</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>Wählen Sie die gewünschte Installationsart aus den folgenden Optionen:</translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation>&amp;Vollständig</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation>Mit den Standardeinstellungen installieren.</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>Mit benutzerdefinierten Einstellungen installieren.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Willkommen beim Upgrade-Assistenten für Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Dieser Assistent aktualisiert Ihre Installation von Tarnwell&amp;reg; Tenvo. Klicken Sie auf „Weiter“, um fortzufahren.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>Neuere Version installiert</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Der Assistent hat eine installierte Version von Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo gefunden, die neuer als diese Version ist. Setup wird abgebrochen. Wenn Sie auf diese ältere Version zurückwechseln möchten, deinstallieren Sie die vorhandene Version und starten Sie den Assistenten dann erneut.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
</context>
</TS>
