<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Evet, bilgisayarımı şimdi yeniden başlatmak istiyorum.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Hayır, bilgisayarımı daha sonra yeniden başlatacağım.</translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation>Çıkmak için Son'a tıklayın.</translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation>Sihirbazdan çıkmak için Son'a tıklayın.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;İşlem Tamamlanmadı&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; ürününüz üzerinde istenen işlem tamamlanmadı. İşlem %1 hata koduyla sona erdi.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;İşlem Tamamlandı&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; ürününüz başarıyla değiştirildi. Değişiklikleri tamamlamak için bilgisayarınızı yeniden başlatın.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>Özellikleri Seçin</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>Yüklenecek veya kaldırılacak özellikleri seçin.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>Yüklemek istediğiniz özellikleri seçin. Yüklemek istemediğiniz veya kaldırılmasını istediğiniz özelliklerin seçimini kaldırın.</translation>
    </message>
    <message>
        <source>Management Console</source>
        <translation>Yönetim Konsolu</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>Yedekleme Aracısı</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>SnapShot Sürücüsü</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>Bağlama Hizmetleri</translation>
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
        <translation>KQDiagnostic Aracı</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;İleri</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>Değişiklikleri Yapmaya Hazır</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>Sihirbaz istenen işlemi gerçekleştirmeye hazır.</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>İşlemi başlatmak için İleri'ye tıklayın.

Ayarlarınızı gözden geçirmek veya değiştirmek isterseniz Geri'ye tıklayın. Sihirbazdan çıkmak için İptal'e tıklayın.</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Lütfen aşağıdaki lisans sözleşmesini okuyun.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>KQDiagnostic Aracının yüklenmesi, bu ek lisans sözleşmesinin kabul edilmesini gerektirir.
Lütfen lisans sözleşmesini okuyup kabul edin veya KQDiagnostic yüklemesinin seçimini kaldırın.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Lisans sözleşmesinin koşullarını &amp;kabul ediyorum.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>Lisans sözleşmesinin koşullarını kabul &amp;etmiyorum.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&lt;b&gt;Select the desired maintenance operation:&lt;/b&gt;</source>
        <translation>&lt;b&gt;İstediğiniz bakım işlemini seçin:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Değiştir</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Onar</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>&amp;Kaldır</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Processing</source>
        <translation>İşleniyor</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>İstenen işlem sürüyor. Bilgisayarınızı kapatmayın.</translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
        <translation>Orvenda Bakım Sihirbazı</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;İleri</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Geri</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Son</translation>
    </message>
</context>
</TS>
