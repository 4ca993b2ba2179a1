<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Klepnutím na tlačítko Dokončit ukončíte instalaci.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalace nebyla dokončena&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Instalace produktu Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo nebyla dokončena. Instalační program skončil s kódem chyby %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalace dokončena&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Produkt Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo byl úspěšně nainstalován.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;Produkt Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo byl úspěšně nainstalován .&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>Umístění instalace</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>Vyberte instalační složku.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;Instalovat Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo do:&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>Změ&amp;nit</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Výchozí</translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Další</translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation>Rozbalování instalačních souborů</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>Počkejte na rozbalení souborů.</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Rozbalování...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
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
    <message>
        <source>Select Features</source>
        <translation>Výběr funkcí</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>Vyberte funkce, které mají být nainstalovány.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>Vyberte funkce, které chcete nainstalovat. Zrušte výběr funkcí, které instalovat nechcete.</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalovat</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>Připraveno k instalaci</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>Zahájit instalaci.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>Klepnutím na tlačítko Instalovat zahájíte instalaci.

Chcete-li zkontrolovat nebo změnit nastavení instalace, klepněte na tlačítko Zpět. Klepnutím na tlačítko Storno instalaci ukončíte.</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Průvodce instalací Orvenda Tarnwell Tenvo</translation>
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
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vítá vás průvodce instalací produktu Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Tento průvodce nainstaluje produkt Tarnwell&amp;reg; Tenvo do vašeho počítače. Pokračujte klepnutím na tlačítko Další.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Další</translation>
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
    <name>KQDiagPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Další</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>Sp&amp;ustit</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Př&amp;eskočit</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>Diagnostika systému</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>Spusťte diagnostiku kompatibility systému.</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>Před instalací doporučujeme spustit diagnostiku kompatibility systému.
Diagnostika se spustí v novém okně a zobrazí v něm své výsledky
s pokyny k vyřešení nalezených problémů s konfigurací.
Postupujte podle těchto pokynů dříve, než vytvoříte první zálohu.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>&amp;Přijímám podmínky licenční smlouvy. Spustit diagnostiku. (Doporučeno)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>&amp;Nepřijímám podmínky licenční smlouvy. Přeskočit diagnostiku.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Licenční smlouva nástroje KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Přečtěte si následující licenční smlouvu.</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>Používání nástroje KQDiagnostic vyžaduje přijetí této další licenční smlouvy.
Přečtěte si licenční smlouvu a přijměte ji. Pokud licenční smlouvu odmítnete,
nástroj KQDiagnostic bude z tohoto počítače odebrán.</translation>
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
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation>Jazyk instalace</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>Vyberte jazyk, který se má při instalaci použít.</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>Problém s kompatibilitou</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Průvodce nalezl v tomto počítači soubor snapman.sys. Tento ovladač patří k produktu Acronis&amp;reg; True Image&amp;trade;, který má známé problémy s kompatibilitou s produktem Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Před instalací produktu Tarnwell Tenvo odinstalujte Acronis True Image. Postup odebrání ovladače snapman popisuje článek 1207 znalostní báze na webu support.orvenda.com.&lt;/html&gt;</translation>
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
        <translation>Licenční smlouva</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Přečtěte si následující licenční smlouvu.</translation>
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
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation>Instalace</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>Probíhá instalace. Nevypínejte počítač.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalace...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>Instalace byla úspěšná</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>Instalace proběhla úspěšně</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalace dokončena&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Produkt Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo byl úspěšně nainstalován. Než budete moci program používat, musíte restartovat počítač.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Ano, chci nyní restartovat počítač.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Ne, restartuji počítač později.</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(Upozornění: Zálohy se nespustí, dokud nebude systém restartován.)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Klepnutím na tlačítko Dokončit ukončíte instalaci.</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>Ihned restartujte počítač. Zálohy nebudou prováděny, dokud nebude systém restartován.</translation>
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
        <translation>Typ instalace</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>Vyberte typ instalace.</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>Z níže uvedených možností vyberte požadovaný typ instalace:</translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation>Ú&amp;plná</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Vlastní</translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation>Instalovat s výchozím nastavením.</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>Instalovat s nastavením zadaným uživatelem.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vítá vás průvodce upgradem produktu Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Tento průvodce provede upgrade vaší instalace produktu Tarnwell&amp;reg; Tenvo. Pokračujte klepnutím na tlačítko Další.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>Je nainstalována novější verze</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Průvodce zjistil nainstalovanou verzi produktu Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo, která je novější než tato verze. Instalace bude přerušena. Chcete-li přejít zpět na tuto starší verzi, odinstalujte stávající verzi a potom průvodce spusťte znovu.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Další</translation>
    </message>
</context>
</TS>
