<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Kliknij przycisk Zakończ, aby ukończyć instalację.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalacja nie została ukończona&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Instalacja programu Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo nie została ukończona. Instalator zakończył pracę z kodem błędu %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalacja zakończona&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Program Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo został pomyślnie zainstalowany.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;Program Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo został pomyślnie zainstalowany .&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>Lokalizacja instalacji</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>Wybierz folder instalacji.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;Zainstaluj program Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo w:&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Zmień</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Do&amp;myślny</translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation>Wyodrębnianie plików instalacyjnych</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>Poczekaj na wyodrębnienie plików.</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Wyodrębnianie...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Management Console</source>
        <translation>Konsola zarządzania</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>Agent kopii zapasowych</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>Sterownik SnapShot</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>Usługi montowania</translation>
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
        <translation>Narzędzie KQDiagnostic</translation>
    </message>
    <message>
        <source>Select Features</source>
        <translation>Wybierz funkcje</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>Wybierz funkcje do zainstalowania.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>Wybierz funkcje, które chcesz zainstalować. Usuń zaznaczenie funkcji, których nie chcesz instalować.</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instaluj</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>Gotowy do instalacji</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>Rozpocznij instalację.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>Kliknij przycisk Instaluj, aby rozpocząć instalację.

Aby przejrzeć lub zmienić ustawienia instalacji, kliknij przycisk Wstecz. Kliknij przycisk Anuluj, aby wyjść.</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Kreator instalacji Orvenda Tarnwell Tenvo</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Zakończ</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Witamy w kreatorze instalacji programu Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ten kreator instaluje program Tarnwell&amp;reg; Tenvo na komputerze. Aby kontynuować, kliknij przycisk Dalej.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Umowa licencyjna narzędzia KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Przeczytaj poniższą umowę licencyjną.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>Instalacja narzędzia KQDiagnostic wymaga zaakceptowania tej dodatkowej umowy licencyjnej.
Przeczytaj i zaakceptuj umowę licencyjną albo usuń zaznaczenie instalacji narzędzia KQDiagnostic.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>A&amp;kceptuję warunki umowy licencyjnej.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;Nie akceptuję warunków umowy licencyjnej.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rukuj</translation>
    </message>
</context>
<context>
    <name>KQDiagPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Uruchom</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Pomiń</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>Diagnostyka systemu</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>Uruchom diagnostykę zgodności systemu.</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>Zalecamy uruchomienie diagnostyki zgodności systemu przed instalacją.
Diagnostyka działa w nowym oknie i wyświetla w nim swoje wyniki
wraz z instrukcjami rozwiązania wykrytych problemów z konfiguracją.
Postępuj zgodnie z tymi instrukcjami przed utworzeniem pierwszej kopii zapasowej.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>A&amp;kceptuję warunki umowy licencyjnej. Uruchom diagnostykę. (Zalecane)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>&amp;Nie akceptuję warunków umowy licencyjnej. Pomiń diagnostykę.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rukuj</translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Umowa licencyjna narzędzia KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Przeczytaj poniższą umowę licencyjną.</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>Korzystanie z narzędzia KQDiagnostic wymaga zaakceptowania tej dodatkowej umowy licencyjnej.
Przeczytaj i zaakceptuj umowę licencyjną. Jeśli umowa licencyjna zostanie odrzucona,
narzędzie KQDiagnostic zostanie usunięte z tego komputera.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>A&amp;kceptuję warunki umowy licencyjnej.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;Nie akceptuję warunków umowy licencyjnej.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rukuj</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation>Język instalacji</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>Wybierz język instalacji.</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>Problem ze zgodnością</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Kreator znalazł na tym komputerze plik snapman.sys. Ten sterownik należy do programu Acronis&amp;reg; True Image&amp;trade;, który ma znane problemy ze zgodnością z programem Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Odinstaluj program Acronis True Image przed zainstalowaniem programu Tarnwell Tenvo. Artykuł 1207 bazy wiedzy w witrynie support.orvenda.com opisuje, jak usunąć snapman.&lt;/html&gt;</translation>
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
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Przeczytaj poniższą umowę licencyjną.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>A&amp;kceptuję warunki umowy licencyjnej.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;Nie akceptuję warunków umowy licencyjnej.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rukuj</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation>Instalowanie</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>Trwa instalacja. Nie wyłączaj komputera.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Instalowanie...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>Instalacja zakończona powodzeniem</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>Instalacja powiodła się</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Instalacja zakończona&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Program Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo został pomyślnie zainstalowany. Aby móc korzystać z programu, musisz ponownie uruchomić komputer.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Tak, chcę teraz ponownie uruchomić komputer.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Nie, uruchomię komputer ponownie później.</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(Uwaga: kopie zapasowe nie będą wykonywane do czasu ponownego uruchomienia systemu.)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Kliknij przycisk Zakończ, aby ukończyć instalację.</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>Natychmiast uruchom ponownie komputer. Kopie zapasowe nie będą wykonywane do czasu ponownego uruchomienia systemu.</translation>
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
        <translation>Typ instalacji</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>Wybierz typ instalacji.</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>Wybierz żądany typ instalacji spośród poniższych opcji:</translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation>&amp;Pełna</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Niestandardowa</translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation>Zainstaluj z ustawieniami domyślnymi.</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>Zainstaluj z ustawieniami wybranymi przez użytkownika.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Witamy w kreatorze uaktualnienia programu Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Ten kreator uaktualnia instalację programu Tarnwell&amp;reg; Tenvo. Aby kontynuować, kliknij przycisk Dalej.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>Zainstalowano nowszą wersję</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Kreator wykrył zainstalowaną wersję programu Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo, która jest nowsza od tej wersji. Instalacja zostanie przerwana. Jeśli chcesz wrócić do tej starszej wersji, odinstaluj istniejącą wersję, a następnie ponownie uruchom kreatora.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
</context>
</TS>
