<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>はい、今すぐコンピューターを再起動します(&amp;Y)。</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>いいえ、後でコンピューターを再起動します(&amp;N)。</translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation>[完了] をクリックして終了してください。</translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation>[完了] をクリックしてウィザードを終了してください。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;操作は完了しませんでした&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; 製品に対して要求された操作は完了しませんでした。エラー コード %1 で終了しました。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;操作の完了&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvenda&amp;reg; 製品は正常に変更されました。変更を完了するには、コンピューターを再起動してください。&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>機能の選択</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>インストールまたは削除する機能を選択してください。</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>インストールする機能を選択してください。インストールしない機能や削除する機能は選択を解除してください。</translation>
    </message>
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
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>変更を実行する準備ができました</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>要求された操作を実行する準備ができました。</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>[次へ] をクリックして操作を開始してください。

設定を確認または変更する場合は [戻る] をクリックしてください。ウィザードを終了するには [キャンセル] をクリックしてください。</translation>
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
    <name>ModePage</name>
    <message>
        <source>&lt;b&gt;Select the desired maintenance operation:&lt;/b&gt;</source>
        <translation>&lt;b&gt;実行するメンテナンス操作を選択してください:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>変更(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>修復(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>アンインストール(&amp;U)</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>要求された操作を実行しています。コンピューターの電源を切らないでください。</translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
        <translation>Orvenda メンテナンス ウィザード</translation>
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
</TS>
