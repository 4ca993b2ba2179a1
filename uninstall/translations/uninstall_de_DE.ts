<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Ja, ich möchte den Computer jetzt neu starten.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Nein, ich starte den Computer später neu.</translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um den Assistenten zu beenden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vorgang nicht abgeschlossen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Der angeforderte Vorgang für Ihr Orvenda&amp;reg;-Produkt wurde nicht abgeschlossen. Er wurde mit dem Fehlercode %1 beendet.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vorgang abgeschlossen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ihr Orvenda&amp;reg;-Produkt wurde erfolgreich geändert. Starten Sie den Computer neu, um die Änderungen abzuschließen.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>Funktionen auswählen</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>Wählen Sie die Funktionen, die installiert oder entfernt werden sollen.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>Wählen Sie die Funktionen, die Sie installieren möchten. Heben Sie die Auswahl der Funktionen auf, die Sie nicht installieren oder die Sie entfernen möchten.</translation>
    </message>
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
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>Bereit zum Ausführen der Änderungen</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>Der Assistent ist bereit, den angeforderten Vorgang auszuführen.</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>Klicken Sie auf „Weiter“, um den Vorgang zu starten.

Klicken Sie auf „Zurück“, wenn Sie Ihre Einstellungen prüfen oder ändern möchten. Klicken Sie auf „Abbrechen“, um den Assistenten zu beenden.</translation>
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
    <name>ModePage</name>
    <message>
        <source>&lt;b&gt;Select the desired maintenance operation:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wählen Sie den gewünschten Wartungsvorgang:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparieren</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>&amp;Deinstallieren</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>Der angeforderte Vorgang wird ausgeführt. Schalten Sie den Computer nicht aus.</translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
        <translation>Orvenda Wartungsassistent</translation>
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
</TS>
