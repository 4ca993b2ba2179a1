<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>是，我要立即重新啟動電腦(&amp;Y)。</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>否，我稍後再重新啟動電腦(&amp;N)。</translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation>按一下 [完成] 以結束。</translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation>按一下 [完成] 以結束精靈。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;作業未完成&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;對您的 Orvenda&amp;reg; 產品要求的作業未完成。作業已結束，錯誤碼為 %1。&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;作業完成&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;您的 Orvenda&amp;reg; 產品已成功修改。請重新啟動電腦以完成變更。&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>選取功能</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>請選取要安裝或移除的功能。</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>請選取要安裝的功能。取消選取不要安裝或要移除的功能。</translation>
    </message>
    <message>
        <source>Management Console</source>
        <translation>管理主控台</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>備份代理程式</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>SnapShot 驅動程式</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>掛接服務</translation>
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
        <translation>KQDiagnostic 工具</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>準備執行變更</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>精靈已準備好執行要求的作業。</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>按一下 [下一步] 開始作業。

如果要檢閱或變更任何設定，請按一下 [上一步]。按一下 [取消] 即可結束精靈。</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>KQDiagnostic 授權合約</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>請閱讀下列授權合約。</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>安裝 KQDiagnostic 工具需要接受此額外的授權合約。
請閱讀並接受授權合約，或取消選取 KQDiagnostic 的安裝。</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>我接受授權合約中的條款(&amp;A)。</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>我不接受授權合約中的條款(&amp;D)。</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&lt;b&gt;Select the desired maintenance operation:&lt;/b&gt;</source>
        <translation>&lt;b&gt;請選取所需的維護作業：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>修改(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>修復(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>解除安裝(&amp;U)</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Processing</source>
        <translation>正在處理</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>正在執行要求的作業。請勿關閉電腦。</translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
        <translation>Orvenda 維護精靈</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一步(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完成(&amp;F)</translation>
    </message>
</context>
</TS>
