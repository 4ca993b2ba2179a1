<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ConclusionPage</name>
    <message>
        <source>&amp;Yes, I want to restart my computer now.</source>
        <translation>&amp;Sí, quiero reiniciar el equipo ahora.</translation>
    </message>
    <message>
        <source>&amp;No, I will restart my computer later.</source>
        <translation>&amp;No, reiniciaré el equipo más tarde.</translation>
    </message>
    <message>
        <source>Click Finish to exit.</source>
        <translation>Haga clic en Finalizar para salir.</translation>
    </message>
    <message>
        <source>Click Finish to exit wizard.</source>
        <translation>Haga clic en Finalizar para salir del asistente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Incomplete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operación no completada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;The requested operation on your Orvenda&amp;reg; product did not complete. It ended with error code %1.&lt;/html&gt;</source>
        <translation>&lt;html&gt;La operación solicitada en su producto Orvenda&amp;reg; no se ha completado. Terminó con el código de error %1.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Operation Complete&lt;/b&gt;</source>
        <translation>&lt;b&gt;Operación completada&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Your Orvenda&amp;reg; product has been successfully modified. Restart your computer to finalize changes.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Su producto Orvenda&amp;reg; se ha modificado correctamente. Reinicie el equipo para completar los cambios.&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>FeaturesPage</name>
    <message>
        <source>Select Features</source>
        <translation>Seleccionar características</translation>
    </message>
    <message>
        <source>Select the features to be installed or removed.</source>
        <translation>Seleccione las características que se instalarán o quitarán.</translation>
    </message>
    <message>
        <source>Select the features you want to install. Deselect any features you do not want to install or you want removed.</source>
        <translation>Seleccione las características que desea instalar. Anule la selección de las que no desea instalar o desea quitar.</translation>
    </message>
    <message>
        <source>Management Console</source>
        <translation>Consola de administración</translation>
    </message>
    <message>
        <source>Backup Agent</source>
        <translation>Agente de copia de seguridad</translation>
    </message>
    <message>
        <source>SnapShot Driver</source>
        <translation>Controlador SnapShot</translation>
    </message>
    <message>
        <source>Mount Services</source>
        <translation>Servicios de montaje</translation>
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
        <translation>Herramienta KQDiagnostic</translation>
    </message>
</context>
<context>
    <name>InstallPage</name>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Ready to perform changes</source>
        <translation>Listo para realizar los cambios</translation>
    </message>
    <message>
        <source>The wizard is ready to perfom the requested operation.</source>
        <translation>El asistente está listo para realizar la operación solicitada.</translation>
    </message>
    <message>
        <source>Click Next to begin the operation.

If you want to review or change any of your settings, click Back. Click Cancel to exit the wizard.</source>
        <translation>Haga clic en Siguiente para iniciar la operación.

Si desea revisar o cambiar la configuración, haga clic en Atrás. Haga clic en Cancelar para salir del asistente.</translation>
    </message>
</context>
<context>
    <name>KQDiagEULAPage</name>
    <message>
        <source>KQDiagnostic License Agreement</source>
        <translation>Contrato de licencia de KQDiagnostic</translation>
    </message>
    <message>
        <source>Please read the following license agreement.</source>
        <translation>Lea el siguiente contrato de licencia.</translation>
    </message>
    <message>
        <source>Installation of the KQDiagnostic Tool requires acceptance of this additional license agreement.
Please read and accept the license agreement, or deselect KQDiagnostic installation.</source>
        <translation>La instalación de la herramienta KQDiagnostic requiere la aceptación de este contrato de licencia adicional.
Lea y acepte el contrato de licencia, o anule la selección de la instalación de KQDiagnostic.</translation>
    </message>
    <message>
        <source>I &amp;accept the terms of the license agreement.</source>
        <translation>Acep&amp;to los términos del contrato de licencia.</translation>
    </message>
    <message>
        <source>I &amp;do not accept the terms of the license agreement.</source>
        <translation>&amp;No acepto los términos del contrato de licencia.</translation>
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
        <translation>&lt;b&gt;Seleccione la operación de mantenimiento que desee:&lt;/b&gt;</translation>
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
        <translation>Procesando</translation>
    </message>
    <message>
        <source>The requested operation is in progress. Do not turn off your computer.</source>
        <translation>La operación solicitada está en curso. No apague el equipo.</translation>
    </message>
</context>
<context>
    <name>UninstallWizard</name>
    <message>
        <source>Orvenda Maintenance Wizard</source>
        <translation>Asistente de mantenimiento de Orvenda</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
</context>
</TS>
