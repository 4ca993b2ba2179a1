<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Sim, quero reiniciar o computador agora.</translation>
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
        <translation>&lt;html&gt;A operação solicitada no seu produto Orvenda&amp;reg; não foi concluída. Ela terminou com o código de erro %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operação concluída&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Seu produto Orvenda&amp;reg; foi modificado com êxito. Reinicie o computador para concluir as alterações.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>Selecionar recursos</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>Selecione os recursos que serão instalados ou removidos.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>Selecione os recursos que deseja instalar. Desmarque os recursos que não deseja instalar ou que deseja remover.</translation>
    </message>
    <message>
        <source>Management Console</source>
        <translation>Console de gerenciamento</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>Agente de backup</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>Driver SnapShot</translation>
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
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>Pronto para realizar as alterações</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>O assistente está pronto para realizar a operação solicitada.</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>Clique em Avançar para iniciar a operação.

Se quiser revisar ou alterar alguma configuração, clique em Voltar. Clique em Cancelar para sair do assistente.</translation>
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
        <translation>Leia o contrato de licença a seguir.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>A instalação da ferramenta KQDiagnostic exige a aceitação deste contrato de licença adicional.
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
        <translation>&lt;b&gt;Selecione a operação de manutenção desejada:&lt;/b&gt;</translation>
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
        <translation>Processando</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>A operação solicitada está em andamento. Não desligue o computador.</translation>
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
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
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
