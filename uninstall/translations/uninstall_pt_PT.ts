<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Sim, pretendo reiniciar o computador agora.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;Não, reiniciarei o computador mais tarde.</translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation>Clique em Concluir para sair.</translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation>Clique em Concluir para sair do assistente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operação não concluída&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;A operação pedida no seu produto Orvenda&amp;reg; não foi concluída. Terminou com o código de erro %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operação concluída&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;O seu produto Orvenda&amp;reg; foi modificado com êxito. Reinicie o computador para concluir as alterações.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>Seleccionar funcionalidades</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>Seleccione as funcionalidades a instalar ou a remover.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>Seleccione as funcionalidades que pretende instalar. Desmarque as funcionalidades que não pretende instalar ou que pretende remover.</translation>
    </message>
    <message>
        <source>Management Console</source>
        <translation>Consola de gestão</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>Agente de cópia de segurança</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>Controlador SnapShot</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>Serviços de montagem</translation>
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
        <translation>Ferramenta KQDiagnostic</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Seguinte</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>Pronto para efectuar as alterações</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>O assistente está pronto para efectuar a operação pedida.</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>Clique em Seguinte para iniciar a operação.

Se pretender rever ou alterar as definições, clique em Anterior. Clique em Cancelar para sair do assistente.</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Contrato de licença do KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Leia o seguinte contrato de licença.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>A instalação da ferramenta KQDiagnostic requer a aceitação deste contrato de licença adicional.
Leia e aceite o contrato de licença ou desmarque a instalação do KQDiagnostic.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Acei&amp;to os termos do contrato de licença.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;Não aceito os termos do contrato de licença.</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
</context>
<context>
    <name>ModePage</name>
    <message>
        <source>&lt;b&gt;Select the desired maintenance operation:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Seleccione a operação de manutenção pretendida:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparar</translation>
    </message>
    <message>
        <source>&amp;Uninstall</source>
        <translation>&amp;Desinstalar</translation>
    </message>
</context>
<context>
    <name>ProgressPage</name>
    <message>
        <source>Processing</source>
        <translation>A processar</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>A operação pedida está em curso. Não desligue o computador.</translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
        <translation>Assistente de manutenção Orvenda</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Seguinte</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>C&amp;oncluir</translation>
    </message>
</context>
</TS>
