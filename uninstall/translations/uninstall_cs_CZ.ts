<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Ano, chci nyní restartovat počítač.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Ne, restartuji počítač později.</translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation>Klepnutím na tlačítko Dokončit program ukončíte.</translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation>Klepnutím na tlačítko Dokončit ukončíte průvodce.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operace nebyla dokončena&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Požadovaná operace s vaším produktem Orvenda&amp;reg; nebyla dokončena. Skončila s kódem chyby %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operace dokončena&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Váš produkt Orvenda&amp;reg; byl úspěšně změněn. Dokončete změny restartováním počítače.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>Výběr funkcí</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>Vyberte funkce, které mají být nainstalovány nebo odebrány.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>Vyberte funkce, které chcete nainstalovat. Zrušte výběr funkcí, které instalovat nechcete nebo které chcete odebrat.</translation>
    </message>
    <message>
        <source>Management Console</source>
        <translation>Konzola pro správu</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>Zálohovací agent</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>Ovladač SnapShot</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>Služby připojení</translation>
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
        <translation>Nástroj KQDiagnostic</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Další</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>Připraveno k provedení změn</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>Průvodce je připraven provést požadovanou operaci.</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>Klepnutím na tlačítko Další zahájíte operaci.

Chcete-li zkontrolovat nebo změnit některá nastavení, klepněte na tlačítko Zpět. Klepnutím na tlačítko Storno průvodce ukončíte.</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Licenční smlouva nástroje KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Přečtěte si následující licenční smlouvu.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>Instalace nástroje KQDiagnostic vyžaduje přijetí této další licenční smlouvy.
Přečtěte si licenční smlouvu a přijměte ji, nebo zrušte výběr instalace nástroje KQDiagnostic.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>&amp;Přijímám podmínky licenční smlouvy.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;Nepřijímám podmínky licenční smlouvy.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&lt;b&gt;Select the desired maintenance operation:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vyberte požadovanou operaci údržby:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>Změ&amp;nit</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>Op&amp;ravit</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>&amp;Odinstalovat</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>Probíhá požadovaná operace. Nevypínejte počítač.</translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
        <translation>Průvodce údržbou Orvenda</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Další</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Storno</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Dokončit</translation>
    </message>
</context>
</TS>
