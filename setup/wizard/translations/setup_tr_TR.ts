<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Kurulumu tamamlamak için Son'a tıklayın.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Yükleme Tamamlanmadı&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo yüklemesi tamamlanmadı. Kurulum %1 hata koduyla sona erdi.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Yükleme Tamamlandı&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo başarıyla yüklendi.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo başarıyla yüklendi .&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>Klasör Seçin</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>Yükleme Konumu</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>Bir yükleme klasörü seçin.</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo'nun yükleneceği yer:&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Değiştir</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Varsayılan</translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;İleri</translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation>Yükleme Dosyaları Ayıklanıyor</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>Dosyalar ayıklanırken bekleyin.</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>Ayıklanıyor...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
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
    <message>
        <source>Select Features</source>
        <translation>Özellikleri Seçin</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>Yüklenecek özellikleri seçin.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>Yüklemek istediğiniz özellikleri seçin. Yüklemek istemediğiniz özelliklerin seçimini kaldırın.</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Yükle</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>Yüklemeye Hazır</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>Yüklemeyi başlatın.</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>Yüklemeyi başlatmak için Yükle'ye tıklayın.

Yükleme ayarlarını gözden geçirmek veya değiştirmek için Geri'ye tıklayın. Çıkmak için İptal'e tıklayın.</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Orvenda Tarnwell Tenvo Kurulum Sihirbazı</translation>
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
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo yükleme sihirbazına hoş geldiniz.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Bu sihirbaz Tarnwell&amp;reg; Tenvo'yu bilgisayarınıza yükler. Devam etmek için İleri'ye tıklayın.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;İleri</translation>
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
    <name>KQDiagPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;İleri</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Çalıştır</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Atla</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>Sistem Tanılaması</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>Lütfen bir sistem uyumluluk tanılaması çalıştırın.</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>Yüklemeden önce bir sistem uyumluluk tanılaması çalıştırmanızı öneririz.
Tanılama yeni bir pencerede çalışır ve sonuçlarını orada gösterir;
bulduğu yapılandırma sorunlarını çözmek için yönergeler de sunar.
Lütfen ilk yedeğinizi oluşturmadan önce bu yönergeleri izleyin.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>Lisans sözleşmesinin koşullarını &amp;kabul ediyorum. Tanılamayı çalıştır. (Önerilen)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>Lisans sözleşmesinin koşullarını kabul &amp;etmiyorum. Tanılamayı atla.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Yazdır</translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Lütfen aşağıdaki lisans sözleşmesini okuyun.</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>KQDiagnostic Aracının kullanılması, bu ek lisans sözleşmesinin kabul edilmesini gerektirir.
Lütfen lisans sözleşmesini okuyup kabul edin. Lisans sözleşmesi reddedilirse,
KQDiagnostic bu bilgisayardan kaldırılacaktır.</translation>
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
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation>Yükleme Dili</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>Yükleme için kullanılacak dili seçin.</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>Uyumluluk Sorunu</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Sihirbaz bu bilgisayarda snapman.sys dosyasını buldu. Bu sürücü, Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo ile bilinen uyumluluk sorunları olan Acronis&amp;reg; True Image&amp;trade; ürününe aittir.&lt;br&gt;&lt;br&gt;Tarnwell Tenvo'yu yüklemeden önce Acronis True Image'ı kaldırın. support.orvenda.com adresindeki 1207 numaralı bilgi bankası makalesi snapman'in nasıl kaldırılacağını açıklar.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>LicensePage</name>
    <message>
        <source>License Agreement</source>
        <translation>Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Lütfen aşağıdaki lisans sözleşmesini okuyun.</translation>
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
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>Yükleme sürüyor. Bilgisayarınızı kapatmayın.</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>Yükleniyor...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>Yükleme Başarıyla Tamamlandı</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>Yükleme Başarılı</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Yükleme Tamamlandı&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo başarıyla yüklendi. Programı kullanabilmek için bilgisayarınızı yeniden başlatmanız gerekir.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Evet, bilgisayarımı şimdi yeniden başlatmak istiyorum.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Hayır, bilgisayarımı daha sonra yeniden başlatacağım.</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(Lütfen dikkat: Sistem yeniden başlatılana kadar yedeklemeler çalışmaz.)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>Kurulumu tamamlamak için Son'a tıklayın.</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>Lütfen bilgisayarınızı hemen yeniden başlatın. Sistem yeniden başlatılana kadar yedekleme yapılmayacaktır.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>SetupPage</name>
    <message>
        <source>Installation Type</source>
        <translation>Yükleme Türü</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>Bir yükleme türü seçin.</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>Aşağıdaki seçeneklerden istediğiniz yükleme türünü seçin:</translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation>&amp;Tam</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>Ö&amp;zel</translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation>Varsayılan ayarlarla yükle.</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>Kullanıcının belirlediği ayarlarla yükle.</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo yükseltme sihirbazına hoş geldiniz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Bu sihirbaz Tarnwell&amp;reg; Tenvo yüklemenizi yükseltir. Devam etmek için İleri'ye tıklayın.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>Daha Yeni Sürüm Yüklü</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Sihirbaz, Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo'nun bu sürümden daha yeni, yüklü bir sürümünü algıladı. Kurulum durdurulacak. Bu eski sürüme dönmek istiyorsanız mevcut sürümü kaldırın ve sihirbazı yeniden başlatın.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;İleri</translation>
    </message>
</context>
</TS>
