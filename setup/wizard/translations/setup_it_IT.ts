<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Fare clic su Fine per completare l'installazione.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Installazione non completata&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;L'installazione di Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo non è stata completata. Il programma di installazione è terminato con il codice di errore %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Installazione completata&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo è stato installato correttamente.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo è stato installato correttamente .&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>Percorso di installazione</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>Selezionare una cartella di installazione.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;Installa Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo in:&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambia</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predefinita</translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation>Estrazione dei file di installazione</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>Attendere l'estrazione dei file.</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Estrazione in corso...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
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
    <message>
        <source>Select Features</source>
        <translation>Selezione delle funzionalità</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>Selezionare le funzionalità da installare.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>Selezionare le funzionalità da installare. Deselezionare quelle che non si desidera installare.</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation>I&amp;nstalla</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>Pronto per l'installazione</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>Avvia l'installazione.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>Fare clic su Installa per avviare l'installazione.

Per rivedere o modificare le impostazioni di installazione, fare clic su Indietro. Fare clic su Annulla per uscire.</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Installazione guidata di Orvenda Tarnwell Tenvo</translation>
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
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Benvenuti nell'installazione guidata di Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Questa procedura guidata installa Tarnwell&amp;reg; Tenvo nel computer. Per continuare, fare clic su Avanti.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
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
    <name>KQDiagPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Esegui</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Sa&amp;lta</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>Diagnostica del sistema</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>Eseguire una diagnostica di compatibilità del sistema.</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>Si consiglia di eseguire una diagnostica di compatibilità del sistema prima dell'installazione.
La diagnostica viene eseguita in una nuova finestra e vi mostra i risultati,
con le istruzioni per risolvere gli eventuali problemi di configurazione.
Seguire tali istruzioni prima di creare il primo backup.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>A&amp;ccetto i termini del contratto di licenza. Esegui la diagnostica. (Consigliato)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>&amp;Non accetto i termini del contratto di licenza. Salta la diagnostica.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Contratto di licenza di KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Leggere il seguente contratto di licenza.</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>L'uso dello strumento KQDiagnostic richiede l'accettazione di questo contratto di licenza aggiuntivo.
Leggere e accettare il contratto di licenza. Se il contratto di licenza viene rifiutato,
KQDiagnostic verrà rimosso da questo computer.</translation>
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
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation>Lingua di installazione</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>Selezionare la lingua da usare per l'installazione.</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>Problema di compatibilità</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;La procedura guidata ha trovato snapman.sys su questo computer. Questo driver appartiene ad Acronis&amp;reg; True Image&amp;trade;, che presenta problemi di compatibilità noti con Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Disinstallare Acronis True Image prima di installare Tarnwell Tenvo. L'articolo 1207 della knowledge base su support.orvenda.com spiega come rimuovere snapman.&lt;/html&gt;</translation>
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
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Leggere il seguente contratto di licenza.</translation>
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
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>Installazione in corso. Non spegnere il computer.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Installazione in corso...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>Installazione completata correttamente</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>Installazione riuscita</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Installazione completata&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo è stato installato correttamente. Prima di poter usare il programma, è necessario riavviare il computer.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Sì, voglio riavviare il computer ora.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;No, riavvierò il computer più tardi.</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(Nota: i backup non verranno eseguiti finché il sistema non sarà stato riavviato.)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Fare clic su Fine per completare l'installazione.</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>Riavviare immediatamente il computer. I backup non verranno eseguiti finché il sistema non sarà stato riavviato.</translation>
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
        <translation>Tipo di installazione</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>Selezionare un tipo di installazione.</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>Selezionare il tipo di installazione desiderato tra le opzioni seguenti:</translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation>C&amp;ompleta</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Personalizzata</translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation>Installa con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>Installa con le impostazioni scelte dall'utente.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Benvenuti nell'aggiornamento guidato di Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Questa procedura guidata aggiorna l'installazione di Tarnwell&amp;reg; Tenvo. Per continuare, fare clic su Avanti.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>Versione più recente installata</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;La procedura guidata ha rilevato una versione installata di Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo più recente di questa. L'installazione verrà interrotta. Per tornare a questa versione precedente, disinstallare la versione esistente e riavviare la procedura guidata.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Avanti</translation>
    </message>
</context>
</TS>
