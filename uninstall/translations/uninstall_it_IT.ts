<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Sì, voglio riavviare il computer ora.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;No, riavvierò il computer più tardi.</translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation>Fare clic su Fine per uscire.</translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation>Fare clic su Fine per uscire dalla procedura guidata.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operazione non completata&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;L'operazione richiesta sul prodotto Orvenda&amp;reg; non è stata completata. È terminata con il codice di errore %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operazione completata&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Il prodotto Orvenda&amp;reg; è stato modificato correttamente. Riavviare il computer per completare le modifiche.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>Selezione delle funzionalità</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>Selezionare le funzionalità da installare o rimuovere.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>Selezionare le funzionalità da installare. Deselezionare quelle che non si desidera installare o che si desidera rimuovere.</translation>
    </message>
    <message>
        <source>Management Console</source>
        <translation>Console di gestione</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>Agente di backup</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>Driver SnapShot</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>Servizi di montaggio</translation>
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
        <translation>Strumento KQDiagnostic</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>Pronto per applicare le modifiche</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>La procedura guidata è pronta per eseguire l'operazione richiesta.</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>Fare clic su Avanti per avviare l'operazione.

Per rivedere o modificare le impostazioni, fare clic su Indietro. Fare clic su Annulla per uscire dalla procedura guidata.</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Contratto di licenza di KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Leggere il seguente contratto di licenza.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>L'installazione dello strumento KQDiagnostic richiede l'accettazione di questo contratto di licenza aggiuntivo.
Leggere e accettare il contratto di licenza, oppure deselezionare l'installazione di KQDiagnostic.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>A&amp;ccetto i termini del contratto di licenza.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;Non accetto i termini del contratto di licenza.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&lt;b&gt;Select the desired maintenance operation:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Selezionare l'operazione di manutenzione desiderata:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Ripara</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>&amp;Disinstalla</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>L'operazione richiesta è in corso. Non spegnere il computer.</translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
        <translation>Manutenzione guidata Orvenda</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fine</translation>
    </message>
</context>
</TS>
