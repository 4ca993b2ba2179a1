<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Tak, chcę teraz ponownie uruchomić komputer.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Nie, uruchomię komputer ponownie później.</translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation>Kliknij przycisk Zakończ, aby wyjść.</translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation>Kliknij przycisk Zakończ, aby zamknąć kreatora.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operacja nie została ukończona&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Żądana operacja na produkcie Orvenda&amp;reg; nie została ukończona. Zakończyła się kodem błędu %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operacja zakończona&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Produkt Orvenda&amp;reg; został pomyślnie zmodyfikowany. Uruchom ponownie komputer, aby dokończyć zmiany.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>Wybierz funkcje</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>Wybierz funkcje do zainstalowania lub usunięcia.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>Wybierz funkcje, które chcesz zainstalować. Usuń zaznaczenie funkcji, których nie chcesz instalować lub które chcesz usunąć.</translation>
    </message>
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
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>Gotowy do wprowadzenia zmian</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>Kreator jest gotowy do wykonania żądanej operacji.</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>Kliknij przycisk Dalej, aby rozpocząć operację.

Aby przejrzeć lub zmienić ustawienia, kliknij przycisk Wstecz. Kliknij przycisk Anuluj, aby zamknąć kreatora.</translation>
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
    <name>ModePage</name>
    <message>
        <source>&lt;b&gt;Select the desired maintenance operation:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wybierz żądaną operację konserwacji:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modyfikuj</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Napraw</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>&amp;Odinstaluj</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>Trwa żądana operacja. Nie wyłączaj komputera.</translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
        <translation>Kreator konserwacji Orvenda</translation>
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
</TS>
