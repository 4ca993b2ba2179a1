<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>[完了] をクリックしてセットアップを終了してください。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;インストールは完了しませんでした&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The installation of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo did not complete. Setup ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo のインストールは完了しませんでした。セットアップはエラー コード %1 で終了しました。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;インストールの完了&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo は正常にインストールされました。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed .&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo は正常にインストールされました 。&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>DestinationPage</name>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Installation Location</source>
        <translation>インストール先</translation>
    </message>
    <message>
        <source>Select an installation folder.</source>
        <translation>インストール先のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>&lt;html&gt;Install Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo to:&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo のインストール先:&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>変更(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>既定値(&amp;D)</translation>
    </message>
</context>
<context>
    <name>ExtractPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>Extracting Installation Files</source>
        <translation>インストール ファイルの展開</translation>
    </message>
    <message>
        <source>Wait for file extraction.</source>
        <translation>ファイルの展開が終わるまでお待ちください。</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <translation>展開しています...</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Management Console</source>
        <translation>管理コンソール</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>バックアップ エージェント</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>SnapShot ドライバー</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>マウント サービス</translation>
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
        <translation>KQDiagnostic ツール</translation>
    </message>
    <message>
        <source>Select Features</source>
        <translation>機能の選択</translation>
    </message>
    <message>
        <source>Select the features to be installed.</source>
        <translation>インストールする機能を選択してください。</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install.</source>
        <translation>インストールする機能を選択してください。インストールしない機能は選択を解除してください。</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Install</source>
        <translation>インストール(&amp;I)</translation>
    </message>
    <message>
        <source>Ready to Install</source>
        <translation>インストールの準備完了</translation>
    </message>
    <message>
        <source>Begin installation.</source>
        <translation>インストールを開始します。</translation>
    </message>
    <message>
        <source>Click Install to begin the installation.

To review or change installation settings, click Back. Click Cancel to exit.</source>
        <translation>[インストール] をクリックしてインストールを開始してください。

インストール設定を確認または変更するには [戻る] をクリックしてください。終了するには [キャンセル] をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>InstallWizard</name>
    <message>
        <source>Orvenda Tarnwell Tenvo Setup Wizard</source>
        <translation>Orvenda Tarnwell Tenvo セットアップ ウィザード</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完了(&amp;F)</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>&lt;b&gt;Welcome to the installation wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo インストール ウィザードへようこそ。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard installs Tarnwell&amp;reg; Tenvo on your computer. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;このウィザードは Tarnwell&amp;reg; Tenvo をコンピューターにインストールします。続行するには [次へ] をクリックしてください。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic 使用許諾契約</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>次の使用許諾契約をお読みください。</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>KQDiagnostic ツールをインストールするには、この追加の使用許諾契約に同意する必要があります。
使用許諾契約を読んで同意するか、KQDiagnostic のインストールの選択を解除してください。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>使用許諾契約の条項に同意します(&amp;A)。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>使用許諾契約の条項に同意しません(&amp;D)。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
</context>
<context>
    <name>KQDiagPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>実行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>スキップ(&amp;S)</translation>
    </message>
    <message>
        <source>System Diagnostic</source>
        <translation>システム診断</translation>
    </message>
    <message>
        <source>Please run a system compatibility diagnostic.</source>
        <translation>システム互換性の診断を実行してください。</translation>
    </message>
    <message>
        <source>We recommend that you run a system compatibility diagnostic before installing.
The diagnostic runs in a new window and shows its results there,
with instructions for resolving any configuration issues it finds.
Please follow those instructions before you create your first backup.</source>
        <translation>インストールの前に、システム互換性の診断を実行することをお勧めします。
診断は新しいウィンドウで実行され、そこに結果が表示されます。
見つかった構成の問題を解決する手順も表示されます。
最初のバックアップを作成する前に、その手順に従ってください。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement. Run diagnostic. (Recommended)</source>
        <translation>使用許諾契約の条項に同意します(&amp;A)。診断を実行します。(推奨)</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement. Skip diagnostic.</source>
        <translation>使用許諾契約の条項に同意しません(&amp;D)。診断をスキップします。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
</context>
<context>
    <name>KQDiagUpgradePage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic 使用許諾契約</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>次の使用許諾契約をお読みください。</translation>
    </message>
    <message>
        <source>Use of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement. If the license agreement is declined,
KQDiagnostic will be removed from this machine.</source>
        <translation>KQDiagnostic ツールを使用するには、この追加の使用許諾契約に同意する必要があります。
使用許諾契約を読んで同意してください。使用許諾契約に同意しない場合、
KQDiagnostic はこのコンピューターから削除されます。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>使用許諾契約の条項に同意します(&amp;A)。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>使用許諾契約の条項に同意しません(&amp;D)。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Installation Language</source>
        <translation>インストールの言語</translation>
    </message>
    <message>
        <source>Select the language to use for installation.</source>
        <translation>インストールに使用する言語を選択してください。</translation>
    </message>
    <message>
        <source>Compatibility Issue</source>
        <translation>互換性の問題</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has found snapman.sys on this computer. This driver belongs to Acronis&amp;reg; True Image&amp;trade;, which has known compatibility issues with Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo.&lt;br&gt;&lt;br&gt;Uninstall Acronis True Image before you install Tarnwell Tenvo. Knowledge base article 1207 on support.orvenda.com describes how to remove snapman.&lt;/html&gt;</source>
        <translation>&lt;html&gt;このコンピューターで snapman.sys が見つかりました。このドライバーは Acronis&amp;reg; True Image&amp;trade; のもので、Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo との互換性に既知の問題があります。&lt;br&gt;&lt;br&gt;Tarnwell Tenvo をインストールする前に Acronis True Image をアンインストールしてください。snapman の削除方法については、support.orvenda.com のサポート技術情報の記事 1207 を参照してください。&lt;/html&gt;</translation>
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
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>次の使用許諾契約をお読みください。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>使用許諾契約の条項に同意します(&amp;A)。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>使用許諾契約の条項に同意しません(&amp;D)。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Installing</source>
        <translation>インストール中</translation>
    </message>
    <message>
        <source>Installation in progress. Do not turn off your computer.</source>
        <translation>インストールしています。コンピューターの電源を切らないでください。</translation>
    </message>
    <message>
        <source>Installing...</source>
        <translation>インストールしています...</translation>
    </message>
</context>
<context>
    <name>RebootPage</name>
    <message>
        <source>Installation Successful</source>
        <translation>インストールに成功しました</translation>
    </message>
    <message>
        <source>Installation Success</source>
        <translation>インストール成功</translation>
    </message>
    <message>
        <source>&lt;b&gt;Installation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;インストールの完了&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo has successfully installed. Before you can use the program, you must restart your computer.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo は正常にインストールされました。プログラムを使用する前に、コンピューターを再起動する必要があります。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>はい、今すぐコンピューターを再起動します(&amp;Y)。</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>いいえ、後でコンピューターを再起動します(&amp;N)。</translation>
    </message>
    <message>
        <source>&lt;b&gt;(Please note: Backups will not run until the system has been restarted.)&lt;/b&gt;</source>
        <translation>&lt;b&gt;(注意: システムを再起動するまでバックアップは実行されません。)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Click Finish to complete setup.</source>
        <translation>[完了] をクリックしてセットアップを終了してください。</translation>
    </message>
    <message>
        <source>Please immediately reboot your computer. Backups will not be performed until the system has been restarted.</source>
        <translation>すぐにコンピューターを再起動してください。システムを再起動するまでバックアップは実行されません。</translation>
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
        <translation>インストールの種類</translation>
    </message>
    <message>
        <source>Select an installation type.</source>
        <translation>インストールの種類を選択してください。</translation>
    </message>
    <message>
        <source>Select your desired installation type from the options below:</source>
        <translation>次のオプションからインストールの種類を選択してください:</translation>
    </message>
    <message>
        <source>C&amp;omplete</source>
        <translation>完全(&amp;O)</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>カスタム(&amp;U)</translation>
    </message>
    <message>
        <source>Install with default settings.</source>
        <translation>既定の設定でインストールします。</translation>
    </message>
    <message>
        <source>Install with user-specified settings.</source>
        <translation>ユーザーが指定した設定でインストールします。</translation>
    </message>
</context>
<context>
    <name>UpgradePage</name>
    <message>
        <source>&lt;b&gt;Welcome to the upgrade wizard for Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo&lt;/b&gt;</source>
        <translation>&lt;b&gt;Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo アップグレード ウィザードへようこそ&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;This wizard upgrades your Tarnwell&amp;reg; Tenvo installation. To continue, click Next.&lt;/html&gt;</source>
        <translation>&lt;html&gt;このウィザードは Tarnwell&amp;reg; Tenvo のインストールをアップグレードします。続行するには [次へ] をクリックしてください。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Newer Version Installed</source>
        <translation>新しいバージョンがインストールされています</translation>
    </message>
    <message>
        <source>&lt;html&gt;The wizard has detected an installed version of Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo that is newer than this version. Setup will abort. If a downgrade to this previous version is desired, uninstall the existing version and then restart the wizard.&lt;/html&gt;</source>
        <translation>&lt;html&gt;このバージョンより新しい Orvenda&amp;reg; Tarnwell&amp;reg; Tenvo がインストールされていることを検出しました。セットアップを中止します。この以前のバージョンに戻す場合は、既存のバージョンをアンインストールしてから、ウィザードを再度起動してください。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
</context>
</TS>
