<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AnytoneCsv</name>
    <message>
        <source>Anytone&apos;s analog channels are FM or narrow FM, not %1</source>
        <translation>Los canales analógicos de Anytone son FM o FM estrecha, no %1</translation>
    </message>
    <message>
        <source>Anytone has no columns for its tone %1 (a reverse tone squelch)</source>
        <translation>Anytone no tiene columnas para su tono %1 (un silenciador por tono inverso)</translation>
    </message>
    <message>
        <source>Anytone keeps a frequency to 10 Hz, five decimals of MHz</source>
        <translation>Anytone guarda una frecuencia con precisión de 10 Hz, cinco decimales en MHz</translation>
    </message>
    <message>
        <source>its scanning (Anytone&apos;s scan lists are a file of their own)</source>
        <translation>su exploración (las listas de exploración de Anytone son un archivo aparte)</translation>
    </message>
    <message>
        <source>its comment (Anytone has no column for one)</source>
        <translation>su comentario (Anytone no tiene columna para ello)</translation>
    </message>
    <message>
        <source>a digital (DMR) channel: the plan holds analog channels</source>
        <translation>un canal digital (DMR): el plan contiene canales analógicos</translation>
    </message>
    <message>
        <source>its power %1 (Low is written: Anytone names its own levels)</source>
        <translation>su potencia %1 (se escribe Low: Anytone nombra sus propios niveles)</translation>
    </message>
    <message>
        <source>busy lock %1</source>
        <translation>bloqueo por canal ocupado %1</translation>
    </message>
    <message>
        <source>power, scanning or comment</source>
        <translation>potencia, exploración o comentario</translation>
    </message>
</context>
<context>
    <name>ChannelCard</name>
    <message>
        <source>(invalid: %1)</source>
        <translation>(no válido: %1)</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>solo recepción</translation>
    </message>
    <message>
        <source>split %1 MHz</source>
        <translation>split %1 MHz</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banco %1</translation>
    </message>
</context>
<context>
    <name>ChannelDetails</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <source>&amp;Tone squelch:</source>
        <translation>Silenciador por &amp;tono:</translation>
    </message>
    <message>
        <source>Tone &amp;sent (Hz):</source>
        <translation>Tono en&amp;viado (Hz):</translation>
    </message>
    <message>
        <source>Tone &amp;expected (Hz):</source>
        <translation>Tono es&amp;perado (Hz):</translation>
    </message>
    <message>
        <source>&amp;DCS code:</source>
        <translation>Código &amp;DCS:</translation>
    </message>
    <message>
        <source>DCS &amp;polarity:</source>
        <translation>Po&amp;laridad DCS:</translation>
    </message>
    <message>
        <source>DCS code recei&amp;ved:</source>
        <translation>Código DCS reci&amp;bido:</translation>
    </message>
    <message>
        <source>&amp;Cross mode:</source>
        <translation>Modo &amp;cruzado:</translation>
    </message>
    <message>
        <source>D&amp;uplex:</source>
        <translation>Dúple&amp;x:</translation>
    </message>
    <message>
        <source>O&amp;ffset or transmit frequency (MHz):</source>
        <translation>Desplazamiento o &amp;frecuencia de transmisión (MHz):</translation>
    </message>
    <message>
        <source>Po&amp;wer:</source>
        <translation>Potenci&amp;a:</translation>
    </message>
    <message>
        <source>S&amp;kip:</source>
        <translation>&amp;Omitir:</translation>
    </message>
    <message>
        <source>C&amp;omment:</source>
        <translation>Comentar&amp;io:</translation>
    </message>
    <message>
        <source>As the service (%1)</source>
        <translation>Como el servicio (%1)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>+ (transmits above by the offset)</source>
        <translation>+ (transmite más arriba según el desplazamiento)</translation>
    </message>
    <message>
        <source>- (transmits below by the offset)</source>
        <translation>- (transmite más abajo según el desplazamiento)</translation>
    </message>
    <message>
        <source>Split (transmits on the offset&apos;s frequency)</source>
        <translation>Split (transmite en la frecuencia del desplazamiento)</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Símplex</translation>
    </message>
    <message>
        <source>Not scanned (S)</source>
        <translation>No explorado (S)</translation>
    </message>
    <message>
        <source>Priority (P)</source>
        <translation>Prioritario (P)</translation>
    </message>
    <message>
        <source>Scanned</source>
        <translation>Explorado</translation>
    </message>
    <message>
        <source>%1=%2 is not %1=%3</source>
        <translation>%1=%2 no es %1=%3</translation>
    </message>
    <message>
        <source>mode &quot;%1&quot; is not FM, NFM or AM</source>
        <translation>el modo «%1» no es FM, NFM ni AM</translation>
    </message>
    <message>
        <source>tone mode &quot;%1&quot; is not one CHIRP knows</source>
        <translation>CHIRP no conoce el modo de tono «%1»</translation>
    </message>
    <message>
        <source>tone %1 Hz is not a standard CTCSS tone</source>
        <translation>el tono %1 Hz no es un tono CTCSS estándar</translation>
    </message>
    <message>
        <source>DCS code %1 is not a standard one</source>
        <translation>el código DCS %1 no es estándar</translation>
    </message>
    <message>
        <source>DCS polarity &quot;%1&quot; is not NN, NR, RN or RR</source>
        <translation>la polaridad DCS «%1» no es NN, NR, RN ni RR</translation>
    </message>
    <message>
        <source>cross mode &quot;%1&quot; is not one CHIRP knows</source>
        <translation>CHIRP no conoce el modo cruzado «%1»</translation>
    </message>
    <message>
        <source>duplex &quot;%1&quot; is not +, - or split</source>
        <translation>el dúplex «%1» no es +, - ni split</translation>
    </message>
    <message>
        <source>offset &quot;%1&quot; is not MHz with at most six decimals</source>
        <translation>el desplazamiento «%1» no son MHz con seis decimales como máximo</translation>
    </message>
    <message>
        <source>skip &quot;%1&quot; is not S or P</source>
        <translation>omitir «%1» no es S ni P</translation>
    </message>
    <message>
        <source>power &quot;%1&quot; is not watts as CHIRP reads them (&quot;5.0W&quot;)</source>
        <translation>la potencia «%1» no son vatios como los lee CHIRP («5.0W»)</translation>
    </message>
    <message>
        <source>a tone squelch without its mode</source>
        <translation>un silenciador por tono sin su modo</translation>
    </message>
    <message>
        <source>the comment</source>
        <translation>el comentario</translation>
    </message>
    <message>
        <source>%1 has %2 characters, more than %3</source>
        <translation>%1 tiene %2 caracteres, más de %3</translation>
    </message>
    <message>
        <source>%1 is not text (a lone surrogate)</source>
        <translation>%1 no es texto (un sustituto suelto)</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contiene un carácter de control</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>el nombre</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>Channel Settings: </source>
        <translation>Ajustes del canal: </translation>
    </message>
    <message>
        <source>%1 holds no frequency.</source>
        <translation>%1 no tiene frecuencia.</translation>
    </message>
    <message>
        <source>%1: %2 MHz%3</source>
        <translation>%1: %2 MHz%3</translation>
    </message>
    <message>
        <source>&amp;Receive only</source>
        <translation>Solo &amp;recepción</translation>
    </message>
    <message>
        <source>&amp;Receive only, as the service&apos;s rule has it</source>
        <translation>Solo &amp;recepción, como dice la regla del servicio</translation>
    </message>
    <message>
        <source>Transmit on the &amp;input, %1 MHz</source>
        <translation>Transmitir en la &amp;entrada, %1 MHz</translation>
    </message>
    <message>
        <source>The service&apos;s rule keeps radios from transmitting here</source>
        <translation>La regla del servicio impide transmitir aquí</translation>
    </message>
    <message>
        <source>The service&apos;s rule says where this channel transmits</source>
        <translation>La regla del servicio dice dónde transmite este canal</translation>
    </message>
    <message>
        <source>Not set: %1.</source>
        <translation>Sin ajustar: %1.</translation>
    </message>
    <message>
        <source>Its repeater stands &amp;at this site</source>
        <translation>Su repetidor está en este &amp;sitio</translation>
    </message>
    <message>
        <source>Sets %1 channels at once. A field shown as %2 differs between them, and each keeps its own unless you set it.</source>
        <translation>Ajusta %1 canales a la vez. Un campo mostrado como %2 difiere entre ellos, y cada uno conserva el suyo salvo que lo ajuste.</translation>
    </message>
    <message>
        <source>Without it, the channel is received only: the plan does not hold the input</source>
        <translation>Sin ello, el canal es solo de recepción: el plan no contiene la entrada</translation>
    </message>
    <message>
        <source>For the intermodulation check: a repeater&apos;s channel transmits here on its input, where the handhelds transmit, and on its output only where the repeater stands here</source>
        <translation>Para la comprobación de intermodulación: el canal de un repetidor transmite aquí en su entrada, donde transmiten los portátiles, y en su salida solo si el repetidor está aquí</translation>
    </message>
</context>
<context>
    <name>ChannelPlan</name>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>below %1 MHz</source>
        <translation>por debajo de %1 MHz</translation>
    </message>
    <message>
        <source>above %1 MHz</source>
        <translation>por encima de %1 MHz</translation>
    </message>
</context>
<context>
    <name>ChannelTableModel</name>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tonos</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Dúplex</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>no service</source>
        <translation>sin servicio</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>solo recepción</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>and %1 more lines</source>
        <translation>y %1 líneas más</translation>
    </message>
    <message>
        <source>Kept from the companion file, not applied: %1. Edit &gt; Take Back Kept Settings applies it; Let Go of Kept Settings drops it.</source>
        <translation>Guardado del archivo compañero, sin aplicar: %1. Editar &gt; Recuperar los ajustes guardados lo aplica; Descartar los ajustes guardados lo quita.</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>named %1</source>
        <translation>llamado %1</translation>
    </message>
</context>
<context>
    <name>ChirpCsv</name>
    <message>
        <source>%1 is not a CHIRP CSV file: it has no %2 column</source>
        <translation>%1 no es un archivo CSV de CHIRP: no tiene columna %2</translation>
    </message>
    <message>
        <source>%1, line %2: the row is longer than the %3 MiB that are read of a row, and its %4 and %5 lie past them</source>
        <translation>%1, línea %2: la fila supera los %3 MiB que se leen de una fila, y sus campos %4 y %5 quedan más allá</translation>
    </message>
    <message>
        <source>transmitting: received only, beside a channel not to transmit on</source>
        <translation>transmisión: solo recepción, junto a un canal en el que no se transmite</translation>
    </message>
    <message>
        <source>transmitting: received only, as %1 is</source>
        <translation>transmisión: solo recepción, como %1</translation>
    </message>
    <message>
        <source>past channel 27</source>
        <translation>después del canal 27</translation>
    </message>
    <message>
        <source>%1 is not a CHIRP CSV file: it has no header</source>
        <translation>%1 no es un archivo CSV de CHIRP: no tiene encabezado</translation>
    </message>
    <message>
        <source>A channel field names a column CHIRP&apos;s CSV has not</source>
        <translation>Un campo de canal nombra una columna que el CSV de CHIRP no tiene</translation>
    </message>
    <message>
        <source>%1 is centred on %2 MHz, which no tuning step of CHIRP&apos;s (%3 kHz) reaches</source>
        <translation>%1 está centrado en %2 MHz, que ningún paso de sintonía de CHIRP (%3 kHz) alcanza</translation>
    </message>
    <message>
        <source>no tuning step of CHIRP&apos;s (%1 kHz) reaches %2 MHz</source>
        <translation>ningún paso de sintonía de CHIRP (%1 kHz) alcanza %2 MHz</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is not a number</source>
        <translation>la frecuencia «%1» no es un número</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>sin frecuencia</translation>
    </message>
    <message>
        <source>frequency %1 MHz outside %2</source>
        <translation>frecuencia %1 MHz fuera de %2</translation>
    </message>
    <message>
        <source>frequency %1 has more than six decimals</source>
        <translation>la frecuencia %1 tiene más de seis decimales</translation>
    </message>
    <message>
        <source>Location &quot;%1&quot; is not a whole number from 0 to 2147483647</source>
        <translation>Location «%1» no es un entero de 0 a 2147483647</translation>
    </message>
    <message>
        <source>duplex &quot;%1&quot; is not one CHIRP knows (a decimal comma?)</source>
        <translation>CHIRP no conoce el dúplex «%1» (¿una coma decimal?)</translation>
    </message>
    <message>
        <source>receive only (duplex off): a channel of the plan transmits on its frequency</source>
        <translation>solo recepción (duplex off): un canal del plan transmite en su frecuencia</translation>
    </message>
    <message>
        <source>transmits on another frequency (duplex %1) than its service&apos;s rule lets it, or by an offset that is no frequency</source>
        <translation>transmite en otra frecuencia (dúplex %1) de la que permite la regla de su servicio, o con un desplazamiento que no es una frecuencia</translation>
    </message>
    <message>
        <source>the row has %1 fields, more than its header (a decimal comma?)</source>
        <translation>la fila tiene %1 campos, más que su encabezado (¿una coma decimal?)</translation>
    </message>
    <message>
        <source>with a frequency that is not a number</source>
        <translation>con una frecuencia que no es un número</translation>
    </message>
    <message>
        <source>without a frequency</source>
        <translation>sin frecuencia</translation>
    </message>
    <message>
        <source>with a frequency outside </source>
        <translation>con una frecuencia fuera de </translation>
    </message>
    <message>
        <source>with a frequency of more than six decimals</source>
        <translation>con una frecuencia de más de seis decimales</translation>
    </message>
    <message>
        <source>with a Location that is not a whole number from 0 to 2147483647</source>
        <translation>con una Location que no es un entero de 0 a 2147483647</translation>
    </message>
    <message>
        <source>with a duplex CHIRP does not know (a decimal comma?)</source>
        <translation>con un dúplex que CHIRP no conoce (¿una coma decimal?)</translation>
    </message>
    <message>
        <source>receive only (duplex off)</source>
        <translation>solo recepción (duplex off)</translation>
    </message>
    <message>
        <source>with duplex %1, transmitting elsewhere than a rule or their offset lets them</source>
        <translation>con dúplex %1, transmitiendo fuera de lo que permite una regla o su desplazamiento</translation>
    </message>
    <message>
        <source>with more fields than the header (a decimal comma?)</source>
        <translation>con más campos que el encabezado (¿una coma decimal?)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; kept as &quot;%3&quot;</source>
        <translation>%1 «%2» guardado como «%3»</translation>
    </message>
    <message>
        <source>transmitting on %1 MHz, where a rule keeps radios from transmitting: received only</source>
        <translation>transmisión en %1 MHz, donde una regla prohíbe transmitir: solo recepción</translation>
    </message>
</context>
<context>
    <name>CleanFrequencyDialog</name>
    <message>
        <source>%1 critical %2</source>
        <translation>%1 %2 críticos</translation>
    </message>
    <message>
        <source>%1 %2 too close</source>
        <translation>%1 %2 demasiado cerca</translation>
    </message>
    <message>
        <source>adds </source>
        <translation>añade </translation>
    </message>
    <message>
        <source>Suggest a Clean Frequency for %1</source>
        <translation>Sugerir una frecuencia limpia para %1</translation>
    </message>
    <message>
        <source>&amp;Service:</source>
        <translation>&amp;Servicio:</translation>
    </message>
    <message>
        <source>Frequencies, cleanest first</source>
        <translation>Frecuencias, las más limpias primero</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>In this plan</source>
        <translation>En este plan</translation>
    </message>
    <message>
        <source>&amp;Put In</source>
        <translation>&amp;Poner</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>interferencia</translation>
    </message>
    <message>
        <source>hits</source>
        <translation>interferencias</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>par</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>pares</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>avisos</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>limpia</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Import CHIRP CSV...</source>
        <translation>&amp;Importar CSV de CHIRP...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Comparar con...</translation>
    </message>
    <message>
        <source>Import Spectrum Sc&amp;an...</source>
        <translation>Importar &amp;barrido de espectro...</translation>
    </message>
    <message>
        <source>&amp;Print Channel Card...</source>
        <translation>Im&amp;primir tarjeta de canales...</translation>
    </message>
    <message>
        <source>Coordi&amp;nation Report...</source>
        <translation>Informe de coordi&amp;nación...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Pac&amp;k</source>
        <translation>&amp;Compactar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Borrar todo</translation>
    </message>
    <message>
        <source>&amp;Insert Line</source>
        <translation>&amp;Insertar línea</translation>
    </message>
    <message>
        <source>D&amp;elete Line</source>
        <translation>&amp;Eliminar línea</translation>
    </message>
    <message>
        <source>&amp;USA Standard</source>
        <translation>Estándar &amp;USA</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>Des&amp;hacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>C&amp;hannel Settings...</source>
        <translation>&amp;Ajustes del canal...</translation>
    </message>
    <message>
        <source>Take &amp;Back Kept Settings</source>
        <translation>Recuperar &amp;los ajustes guardados</translation>
    </message>
    <message>
        <source>&amp;Let Go of Kept Settings</source>
        <translation>&amp;Descartar los ajustes guardados</translation>
    </message>
    <message>
        <source>Su&amp;ggest a Clean Frequency...</source>
        <translation>Su&amp;gerir una frecuencia limpia...</translation>
    </message>
    <message>
        <source>Other Trans&amp;mitters at the Site...</source>
        <translation>Otros trans&amp;misores del sitio...</translation>
    </message>
    <message>
        <source>&amp;Add a Plan&apos;s Radios to the Site...</source>
        <translation>Añadir los e&amp;quipos de un plan al sitio...</translation>
    </message>
    <message>
        <source>Add Fre&amp;quencies to the Site...</source>
        <translation>A&amp;ñadir frecuencias al sitio...</translation>
    </message>
    <message>
        <source>by &amp;Frequency</source>
        <translation>por &amp;frecuencia</translation>
    </message>
    <message>
        <source>by &amp;Name</source>
        <translation>por &amp;nombre</translation>
    </message>
    <message>
        <source>by &amp;Service</source>
        <translation>por &amp;servicio</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>Pre&amp;ferencias...</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>&amp;Export CHIRP CSV...</source>
        <translation>&amp;Exportar CSV de CHIRP...</translation>
    </message>
    <message>
        <source>Export R&amp;T Systems CSV...</source>
        <translation>Exportar CSV de R&amp;T Systems...</translation>
    </message>
    <message>
        <source>Export An&amp;ytone CSV...</source>
        <translation>Exportar CSV de An&amp;ytone...</translation>
    </message>
    <message>
        <source>Export Open&amp;GD77 CSV...</source>
        <translation>Exportar CSV de &amp;OpenGD77...</translation>
    </message>
    <message>
        <source>Export Channel Card as P&amp;DF...</source>
        <translation>Exportar tarjeta de canales como P&amp;DF...</translation>
    </message>
    <message>
        <source>Export Site &amp;Frequencies...</source>
        <translation>Exportar las &amp;frecuencias del sitio...</translation>
    </message>
    <message>
        <source>Export Site as WS&amp;M CSV...</source>
        <translation>Exportar el sitio como CSV de WS&amp;M...</translation>
    </message>
    <message>
        <source>&amp;About Quarn Radio Channel</source>
        <translation>&amp;Acerca de Quarn Radio Channel</translation>
    </message>
</context>
<context>
    <name>CompanionFile</name>
    <message>
        <source>they name no channel</source>
        <translation>no nombran ningún canal</translation>
    </message>
    <message>
        <source>their frequency is not a number</source>
        <translation>su frecuencia no es un número</translation>
    </message>
    <message>
        <source>they hold what is no setting of a channel</source>
        <translation>contienen algo que no es un ajuste de canal</translation>
    </message>
    <message>
        <source>a setting&apos;s value cannot be held</source>
        <translation>el valor de un ajuste no se puede guardar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no channel</source>
        <translation>«%1» no nombra ningún canal</translation>
    </message>
    <message>
        <source>its frequency &quot;%1&quot; is not a number</source>
        <translation>su frecuencia «%1» no es un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting, or a second one of its name</source>
        <translation>«%1» no es un ajuste, o es un segundo con ese nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of a channel</source>
        <translation>«%1» no es un ajuste de canal</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, more than such a file holds</source>
        <translation>supera los %1 KiB, más de lo que contiene un archivo así</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>The channels&apos; names and settings in %1 are not read: %2</source>
        <translation>No se leen los nombres y ajustes de los canales de %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1, line %2 is not applied: %3</source>
        <translation>%1, la línea %2 no se aplica: %3</translation>
    </message>
    <message>
        <source>they are longer than %1 characters</source>
        <translation>superan los %1 caracteres</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>supera los %1 caracteres</translation>
    </message>
    <message>
        <source>they are no carrier of the site</source>
        <translation>no son portadoras del sitio</translation>
    </message>
    <message>
        <source>it is no carrier of the site: a group, a frequency in MHz and a name</source>
        <translation>no es una portadora del sitio: un grupo, una frecuencia en MHz y un nombre</translation>
    </message>
    <message>
        <source>they hold no setting a channel uses</source>
        <translation>no contienen ningún ajuste que use un canal</translation>
    </message>
    <message>
        <source>it holds no setting a channel uses</source>
        <translation>no contiene ningún ajuste que use un canal</translation>
    </message>
    <message>
        <source>their channel has a line before them</source>
        <translation>su canal tiene una línea antes</translation>
    </message>
    <message>
        <source>%1 has a line before it</source>
        <translation>%1 tiene una línea antes</translation>
    </message>
    <message>
        <source>they belong to a frequency their channel no longer has (the list file was edited elsewhere)</source>
        <translation>pertenecen a una frecuencia que su canal ya no tiene (el archivo de lista se editó en otro lugar)</translation>
    </message>
    <message>
        <source>it belongs to %1 on %2 MHz, and the list file has %3 there (the list file was edited elsewhere)</source>
        <translation>pertenece a %1 en %2 MHz, y el archivo de lista tiene %3 allí (el archivo de lista se editó en otro lugar)</translation>
    </message>
    <message>
        <source>%1: %2 more lines are not applied, as %3</source>
        <translation>%1: %2 líneas más no se aplican, ya que %3</translation>
    </message>
    <message>
        <source>%1: the %2 lines not applied are kept, and saved with the plan; the channels they were for are marked</source>
        <translation>%1: las %2 líneas no aplicadas se guardan con el plan; sus canales quedan marcados</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparar con %1</translation>
    </message>
    <message>
        <source>Channels that differ</source>
        <translation>Canales que difieren</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>only in this plan</source>
        <translation>solo en este plan</translation>
    </message>
    <message>
        <source>only in %1</source>
        <translation>solo en %1</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 diferencia</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 diferencias</translation>
    </message>
    <message>
        <source>&amp;Take Checked</source>
        <translation>&amp;Tomar los marcados</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>%1 %2 between %3 and %4</source>
        <translation>%1 %2 entre %3 y %4</translation>
    </message>
    <message>
        <source>channel differs</source>
        <translation>canal difiere</translation>
    </message>
    <message>
        <source>channels differ</source>
        <translation>canales difieren</translation>
    </message>
    <message>
        <source>Print Comparison</source>
        <translation>Imprimir la comparación</translation>
    </message>
    <message>
        <source>To keep the comparison as a file, use Export CSV.</source>
        <translation>Para guardar la comparación en un archivo, use «Exportar CSV».</translation>
    </message>
    <message>
        <source>. Check the channels to take from %1: each takes its frequency and settings from there.</source>
        <translation>. Marque los canales que tomar de %1: cada uno toma de allí su frecuencia y ajustes.</translation>
    </message>
</context>
<context>
    <name>Confirm</name>
    <message>
        <source>Save changes to the channel plan before closing?</source>
        <translation>¿Guardar los cambios del plan de canales antes de cerrar?</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving</source>
        <translation>Cerrar &amp;sin guardar</translation>
    </message>
</context>
<context>
    <name>CoordinationDialog</name>
    <message>
        <source>Coordination Report: %1</source>
        <translation>Informe de coordinación: %1</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Interferencias</translation>
    </message>
    <message>
        <source>too close</source>
        <translation>demasiado cerca</translation>
    </message>
    <message>
        <source>occupied</source>
        <translation>ocupado</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Exportar PDF...</translation>
    </message>
    <message>
        <source>Export Coordination Report as PDF</source>
        <translation>Exportar el informe de coordinación como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Coordination Report</source>
        <translation>Imprimir el informe de coordinación</translation>
    </message>
    <message>
        <source>To keep the report as a file, use Export PDF.</source>
        <translation>Para guardar el informe en un archivo, use «Exportar PDF».</translation>
    </message>
</context>
<context>
    <name>CoordinationLine</name>
    <message>
        <source>Intermodulation: %1 critical, %2 %3</source>
        <translation>Intermodulación: %1 críticos, %2 %3</translation>
    </message>
    <message>
        <source>, %1 too close</source>
        <translation>, %1 demasiado cerca</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>avisos</translation>
    </message>
</context>
<context>
    <name>CoordinationReport</name>
    <message>
        <source>Score %1 of 100: %2 critical %3, %4 %5, %6 %7 too close</source>
        <translation>Puntuación %1 de 100: %2 %3 críticas, %4 %5, %6 %7 demasiado cerca</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>interferencia</translation>
    </message>
    <message>
        <source>hits</source>
        <translation>interferencias</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>avisos</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>par</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>pares</translation>
    </message>
    <message>
        <source>Channel hit</source>
        <translation>Canal afectado</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Lands on</source>
        <translation>Cae en</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>The check assumes the plan&apos;s radios transmit at once at one place: third-order (2A-B, A+B-C) and fifth-order (3A-2B) products, second-order ones where the plan spans more than an octave; a product within half a channel&apos;s width is critical, within its width a warning.</source>
        <translation>La comprobación supone que las radios del plan transmiten a la vez en un mismo lugar: productos de tercer orden (2A-B, A+B-C) y de quinto orden (3A-2B), de segundo orden donde el plan abarca más de una octava; un producto a menos de medio ancho de canal es crítico, a menos de un ancho un aviso.</translation>
    </message>
    <message>
        <source>The plan holds no channel</source>
        <translation>El plan no tiene ningún canal</translation>
    </message>
    <message>
        <source>Coordination report: %1</source>
        <translation>Informe de coordinación: %1</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Interferencias</translation>
    </message>
    <message>
        <source>Channels on occupied spectrum</source>
        <translation>Canales en espectro ocupado</translation>
    </message>
    <message>
        <source>Transmitters too close</source>
        <translation>Transmisores demasiado cerca</translation>
    </message>
</context>
<context>
    <name>CsvRecords</name>
    <message>
        <source>%1 is UTF-16 text, which the import does not read: save it as UTF-8, as CHIRP writes its CSV files</source>
        <translation>%1 es texto UTF-16, que la importación no lee: guárdelo como UTF-8, como CHIRP escribe sus archivos CSV</translation>
    </message>
    <message>
        <source>%1, line %2: a quoted field is never closed</source>
        <translation>%1, línea %2: un campo entre comillas nunca se cierra</translation>
    </message>
</context>
<context>
    <name>CsvText</name>
    <message>
        <source>%1, line %2: the row has %3 fields, fewer than its header</source>
        <translation>%1, línea %2: la fila tiene %3 campos, menos que su encabezado</translation>
    </message>
</context>
<context>
    <name>DirectoryRows</name>
    <message>
        <source>a %1 channel: the plan holds analog FM and AM channels</source>
        <translation>un canal %1: el plan contiene canales analógicos FM y AM</translation>
    </message>
    <message>
        <source>a repeater without FM (analog)%1: the plan holds analog channels</source>
        <translation>un repetidor sin FM (analógica)%1: el plan contiene canales analógicos</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Copied %1 channels</source>
        <translation>%1 canales copiados</translation>
    </message>
    <message>
        <source>Cut %1 channels</source>
        <translation>%1 canales cortados</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no text</source>
        <translation>Nada que pegar: el portapapeles no tiene texto</translation>
    </message>
    <message>
        <source>Undone: </source>
        <translation>Deshecho: </translation>
    </message>
    <message>
        <source>Redone: </source>
        <translation>Rehecho: </translation>
    </message>
    <message>
        <source>Clean Frequency for %1</source>
        <translation>Frecuencia limpia para %1</translation>
    </message>
    <message>
        <source>%1 is %2, %3 MHz</source>
        <translation>%1 es %2, %3 MHz</translation>
    </message>
    <message>
        <source>Fill with </source>
        <translation>Llenar con </translation>
    </message>
    <message>
        <source>Filled %1 %2channels with %3 (%4): %5 of its channels may transmit</source>
        <translation>Llenados %1 canales %2con %3 (%4): %5 de sus canales pueden transmitir</translation>
    </message>
    <message>
        <source>%1 of its %2 are</source>
        <translation>%1 de sus %2 están</translation>
    </message>
    <message>
        <source>found %1 of its %2</source>
        <translation>hallados %1 de sus %2</translation>
    </message>
    <message>
        <source>Filled %1 channels with %2</source>
        <translation>Llenados %1 canales con %2</translation>
    </message>
    <message>
        <source>Sort %1 channels by </source>
        <translation>Ordenar %1 canales por </translation>
    </message>
    <message>
        <source>Sort by </source>
        <translation>Ordenar por </translation>
    </message>
    <message>
        <source>: already in that order</source>
        <translation>: ya en ese orden</translation>
    </message>
    <message>
        <source>Channel Settings of </source>
        <translation>Ajustes del canal </translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>each channel&apos;s</source>
        <translation>el de cada canal</translation>
    </message>
    <message>
        <source>Channel Settings of %1 channels</source>
        <translation>Ajustes de %1 canales</translation>
    </message>
    <message>
        <source>%1 has no kept settings</source>
        <translation>%1 no tiene ajustes guardados</translation>
    </message>
    <message>
        <source>Take Back Kept Settings</source>
        <translation>Recuperar los ajustes guardados</translation>
    </message>
    <message>
        <source>Take Back Kept Settings of </source>
        <translation>Recuperar los ajustes guardados de </translation>
    </message>
    <message>
        <source>Let Go of Kept Settings of </source>
        <translation>Descartar los ajustes guardados de </translation>
    </message>
    <message>
        <source>Pasted %1 channels from %2</source>
        <translation>Pegados %1 canales desde %2</translation>
    </message>
    <message>
        <source>; %1 cut to %2 characters (see the Log)</source>
        <translation>; %1 recortado a %2 caracteres (vea el Registro)</translation>
    </message>
    <message>
        <source>1 frequency</source>
        <translation>1 frecuencia</translation>
    </message>
    <message>
        <source>%1 frequencies</source>
        <translation>%1 frecuencias</translation>
    </message>
    <message>
        <source>Replace the %1 entries of the channel plan with %2 channels of %3?</source>
        <translation>¿Reemplazar las %1 entradas del plan de canales por %2 canales de %3?</translation>
    </message>
    <message>
        <source>Filled %1 clean channels with %2: %3 free of intermodulation together</source>
        <translation>%1 canales limpios llenados con %2: %3 libres de intermodulación entre sí</translation>
    </message>
    <message>
        <source>The kept line of %1 cannot be read as settings: %2. Let Go of Kept Settings drops it.</source>
        <translation>La línea guardada de %1 no se puede leer como ajustes: %2. Descartar los ajustes guardados la elimina.</translation>
    </message>
    <message>
        <source>The frequency pasted into %1 was cut to %2 characters: no frequency needs more.</source>
        <translation>La frecuencia pegada en %1 se recortó a %2 caracteres: ninguna frecuencia necesita más.</translation>
    </message>
    <message>
        <source>%1 of the %2 lines pasted lie past channel %3 and are not pasted, from &quot;%4&quot; on.</source>
        <translation>%1 de las %2 líneas pegadas quedan después del canal %3 y no se pegan, desde «%4».</translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>Exportados %1 canales a %2</translation>
    </message>
    <message>
        <source>The plan holds no channel</source>
        <translation>El plan no tiene ningún canal</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>%1 omitidos</translation>
    </message>
    <message>
        <source>%1 without %2</source>
        <translation>%1 sin %2</translation>
    </message>
    <message>
        <source>%1 CHIRP cannot read</source>
        <translation>%1 que CHIRP no puede leer</translation>
    </message>
    <message>
        <source>No format named %1</source>
        <translation>No hay ningún formato llamado %1</translation>
    </message>
    <message>
        <source>Export %1 File</source>
        <translation>Exportar archivo %1</translation>
    </message>
    <message>
        <source>%1 Files (*.%2)</source>
        <translation>Archivos %1 (*.%2)</translation>
    </message>
    <message>
        <source>Channel card saved to </source>
        <translation>Tarjeta de canales guardada en </translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: it only receives</source>
        <translation>%1 «%2»: solo recibe</translation>
    </message>
    <message>
        <source>%1, %2 to %3 MHz: a range kept out is no frequency</source>
        <translation>%1, %2 a %3 MHz: un rango excluido no es una frecuencia</translation>
    </message>
    <message>
        <source>Exported %1 frequencies to %2</source>
        <translation>Exportadas %1 frecuencias a %2</translation>
    </message>
    <message>
        <source> (%1 left out)</source>
        <translation> (%1 omitidos)</translation>
    </message>
    <message>
        <source>Export Channel Card as PDF</source>
        <translation>Exportar la tarjeta de canales como PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Frequency Lists (*.txt)</source>
        <translation>Listas de frecuencias (*.txt)</translation>
    </message>
    <message>
        <source>WSM CSV Files (*.csv)</source>
        <translation>Archivos CSV de WSM (*.csv)</translation>
    </message>
    <message>
        <source>No export named %1</source>
        <translation>No hay ninguna exportación llamada %1</translation>
    </message>
    <message>
        <source>Nothing exported: %1 can take none of the plan&apos;s channels, and %2 was not written</source>
        <translation>Nada exportado: %1 no admite ninguno de los canales del plan, y %2 no se escribió</translation>
    </message>
    <message>
        <source>Nothing exported: no radio transmits at the site, and %1 was not written</source>
        <translation>Nada exportado: ninguna radio transmite en el sitio, y %1 no se escribió</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>its power</source>
        <translation>su potencia</translation>
    </message>
</context>
<context>
    <name>FileRequests</name>
    <message>
        <source>No format named %1</source>
        <translation>No hay ningún formato llamado %1</translation>
    </message>
    <message>
        <source>Frequency Files (*.cfg)</source>
        <translation>Archivos de frecuencias (*.cfg)</translation>
    </message>
    <message>
        <source>Text Files (*.txt, *.prn, *.csv)</source>
        <translation>Archivos de texto (*.txt, *.prn, *.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Open From Frequency List File</source>
        <translation>Abrir desde un archivo de lista de frecuencias</translation>
    </message>
    <message>
        <source>Save to Frequency List File</source>
        <translation>Guardar en un archivo de lista de frecuencias</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import CHIRP CSV File</source>
        <translation>Importar archivo CSV de CHIRP</translation>
    </message>
    <message>
        <source>CHIRP CSV Files (%1)</source>
        <translation>Archivos CSV de CHIRP (%1)</translation>
    </message>
    <message>
        <source>Frequency Files and CSV Files (%1)</source>
        <translation>Archivos de frecuencias y CSV (%1)</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Add a Plan&apos;s Radios to the Site</source>
        <translation>Añadir las radios de un plan al sitio</translation>
    </message>
    <message>
        <source>Add Frequencies to the Site</source>
        <translation>Añadir frecuencias al sitio</translation>
    </message>
    <message>
        <source>Frequency Lists (*.txt *.csv)</source>
        <translation>Listas de frecuencias (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>Exportar la comparación</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import Spectrum Scan</source>
        <translation>Importar barrido de espectro</translation>
    </message>
    <message>
        <source>Spectrum Scans (*.csv)</source>
        <translation>Barridos de espectro (*.csv)</translation>
    </message>
</context>
<context>
    <name>FreqList</name>
    <message>
        <source>channel outside 1-27</source>
        <translation>canal fuera de 1-27</translation>
    </message>
    <message>
        <source>frequency outside </source>
        <translation>frecuencia fuera de </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>%1 %2 (%3, %4)
Built with Qt %5, running on Qt %6.
%7

%1 is proprietary software of Quarn. It uses the Qt libraries under the GNU Lesser General Public License version 3 (LGPL-3.0); on Windows it ships with them and with the MinGW-w64 runtime (the GCC runtime library exception, winpthreads under the MIT licence). Their licence texts and where their source is are in the licenses folder of the Windows downloads and in the package&apos;s copyright file.

Settings file: %8
Current list file: %9</source>
        <translation>%1 %2 (%3, %4)
Compilado con Qt %5, funciona con Qt %6.
%7

%1 es software propietario de Quarn. Usa las bibliotecas Qt bajo la GNU Lesser General Public License versión 3 (LGPL-3.0); en Windows se distribuye con ellas y con el entorno de ejecución MinGW-w64 (la excepción de la biblioteca de ejecución de GCC, winpthreads bajo la licencia MIT). Sus textos de licencia y dónde está su código fuente se encuentran en la carpeta licenses de las descargas de Windows y en el archivo copyright del paquete.

Archivo de configuración: %8
Archivo de lista actual: %9</translation>
    </message>
    <message>
        <source>Usage: Quarn_RadioChannel [options] [file] [-- file]
%1 prepares the channel plan of a UHF radio.

  file         a frequency list file to open, or a CHIRP or RT Systems CSV to
               import through its preview
  --           everything after it is a file name, even one that starts with
               a dash
  -h, --help   shows this text
  --version    shows the version
The other options are Qt&apos;s (-platform, -style ...).
</source>
        <translation>Uso: Quarn_RadioChannel [opciones] [archivo] [-- archivo]
%1 prepara el plan de canales de una radio UHF.

  archivo      un archivo de lista de frecuencias que abrir, o un CSV de CHIRP o RT Systems
               que importar por su vista previa
  --           todo lo que sigue es un nombre de archivo, aunque empiece por
               un guion
  -h, --help   muestra este texto
  --version    muestra la versión
Las demás opciones son las de Qt (-platform, -style ...).
</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>All services</source>
        <translation>Todos los servicios</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Sin servicio</translation>
    </message>
    <message>
        <source>Rows of %1. The checked rows become channels in Location order, up to %2%3; a row whose frequency a checked row has starts unchecked. Space checks or unchecks a row, Shift+Space or Shift+click every row from the last one checked or unchecked; Return imports.</source>
        <translation>Filas de %1. Las filas marcadas se convierten en canales en el orden de su Location, hasta %2%3; una fila cuya frecuencia ya tiene una fila marcada empieza sin marcar. Espacio marca o desmarca una fila, Mayús+Espacio o Mayús+clic todas las filas desde la última marcada o desmarcada; Intro importa.</translation>
    </message>
    <message>
        <source> (added to the free channels, as many as there are)</source>
        <translation> (añadidas a los canales libres, tantas como haya)</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Filas a importar</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Not held by the plan</source>
        <translation>No lo guarda el plan</translation>
    </message>
    <message>
        <source>Cannot be taken</source>
        <translation>No se puede tomar</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>The row at Location %1 cannot be taken: %2.</source>
        <translation>La fila de la Location %1 no se puede tomar: %2.</translation>
    </message>
    <message>
        <source>Replace the plan</source>
        <translation>Reemplazar el plan</translation>
    </message>
    <message>
        <source>Add to the free channels (%1 of them, from %2)</source>
        <translation>Añadir a los canales libres (%1, desde %2)</translation>
    </message>
    <message>
        <source>&amp;Put the rows:</source>
        <translation>&amp;Poner las filas:</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>Marcar &amp;todas</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>The plan has %1 free channels: uncheck a row first.</source>
        <translation>El plan tiene %1 canales libres: desmarque antes una fila.</translation>
    </message>
    <message>
        <source>The plan holds %1 channels: uncheck a row first.</source>
        <translation>El plan tiene %1 canales: desmarque antes una fila.</translation>
    </message>
    <message>
        <source>as Location %1</source>
        <translation>como la Location %1</translation>
    </message>
    <message>
        <source>in the plan already</source>
        <translation>ya en el plan</translation>
    </message>
    <message>
        <source>%1 of %2 rows checked</source>
        <translation>%1 de %2 filas marcadas</translation>
    </message>
    <message>
        <source>; %1 rows past the first %2 are not shown</source>
        <translation>; %1 filas tras las primeras %2 no se muestran</translation>
    </message>
    <message>
        <source> %1 unchecked rows have the frequency of a checked row.</source>
        <translation> %1 filas sin marcar tienen la frecuencia de una fila marcada.</translation>
    </message>
    <message>
        <source> %1 unchecked rows have a frequency the plan has.</source>
        <translation> %1 filas sin marcar tienen una frecuencia que el plan ya tiene.</translation>
    </message>
    <message>
        <source> %1 free channels.</source>
        <translation> %1 canales libres.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>its encoding is not certain: its UTF-16 text ends in half a character</source>
        <translation>su codificación no es segura: su texto UTF-16 termina en medio carácter</translation>
    </message>
    <message>
        <source>its encoding is not certain: its UTF-16 text holds a half of a character (a lone surrogate)</source>
        <translation>su codificación no es segura: su texto UTF-16 contiene medio carácter (un sustituto suelto)</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, more than a settings file holds</source>
        <translation>supera los %1 KiB, más de lo que contiene un archivo de configuración</translation>
    </message>
    <message>
        <source>its encoding is not certain: it holds NUL bytes, as UTF-16 text without a byte-order mark does</source>
        <translation>su codificación no es segura: contiene bytes NUL, como un texto UTF-16 sin marca de orden de bytes</translation>
    </message>
    <message>
        <source>%1 is not a lock file (a folder, a pipe or a device); remove it</source>
        <translation>%1 no es un archivo de bloqueo (una carpeta, una tubería o un dispositivo); elimínelo</translation>
    </message>
    <message>
        <source>%1 is held by %2 (process %3 on %4); when that program no longer runs there, remove the lock file</source>
        <translation>%1 lo tiene %2 (proceso %3 en %4); cuando ese programa ya no se ejecute allí, elimine el archivo de bloqueo</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programa</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>esta máquina</translation>
    </message>
    <message>
        <source>What a settings write may have left is left as it is: </source>
        <translation>Lo que una escritura de la configuración haya podido dejar se deja como está: </translation>
    </message>
    <message>
        <source>with the program&apos;s settings it would be larger than %1 KiB, more than a settings file holds</source>
        <translation>con la configuración del programa superaría los %1 KiB, más de lo que contiene un archivo de configuración</translation>
    </message>
</context>
<context>
    <name>Intermod</name>
    <message>
        <source>second order</source>
        <translation>segundo orden</translation>
    </message>
    <message>
        <source>third order</source>
        <translation>tercer orden</translation>
    </message>
    <message>
        <source>fifth order</source>
        <translation>quinto orden</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>crítico</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>aviso</translation>
    </message>
    <message>
        <source>another transmitter</source>
        <translation>otro transmisor</translation>
    </message>
    <message>
        <source>hit by %1 = %2 MHz, %3, %4 away</source>
        <translation>afectado por %1 = %2 MHz, %3, a %4</translation>
    </message>
    <message>
        <source>%1 transmits %2 from %3, closer than a channel&apos;s width</source>
        <translation>%1 transmite a %2 de %3, más cerca que un ancho de canal</translation>
    </message>
</context>
<context>
    <name>OpenGd77Csv</name>
    <message>
        <source>OpenGD77&apos;s analog channels are FM or narrow FM, not %1</source>
        <translation>Los canales analógicos de OpenGD77 son FM o FM estrecha, no %1</translation>
    </message>
    <message>
        <source>OpenGD77 has no columns for its tone %1 (a reverse tone squelch)</source>
        <translation>OpenGD77 no tiene columnas para su tono %1 (un silenciador por tono inverso)</translation>
    </message>
    <message>
        <source>OpenGD77 keeps a frequency to 10 Hz, five decimals of MHz</source>
        <translation>OpenGD77 guarda una frecuencia con precisión de 10 Hz, cinco decimales en MHz</translation>
    </message>
    <message>
        <source>its priority scanning (OpenGD77 skips a channel or not)</source>
        <translation>su exploración prioritaria (OpenGD77 omite un canal o no)</translation>
    </message>
    <message>
        <source>its comment (OpenGD77 has no column for one)</source>
        <translation>su comentario (OpenGD77 no tiene columna para ello)</translation>
    </message>
    <message>
        <source>a digital (DMR) channel: the plan holds analog channels</source>
        <translation>un canal digital (DMR): el plan contiene canales analógicos</translation>
    </message>
    <message>
        <source>its power %1 (Master is written: OpenGD77 names its own levels)</source>
        <translation>su potencia %1 (se escribe Master: OpenGD77 nombra sus propios niveles)</translation>
    </message>
    <message>
        <source>power, priority or comment</source>
        <translation>potencia, prioridad o comentario</translation>
    </message>
</context>
<context>
    <name>PlanChecks</name>
    <message>
        <source>: Pack and Save will drop this entry</source>
        <translation>: Compactar y Guardar descartarán esta entrada</translation>
    </message>
    <message>
        <source> holds the same frequency</source>
        <translation> tiene la misma frecuencia</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; y %1 más</translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>Comparison cancelled: </source>
        <translation>Comparación cancelada: </translation>
    </message>
    <message>
        <source>Compared with %1: the same channels</source>
        <translation>Comparado con %1: los mismos canales</translation>
    </message>
    <message>
        <source>Took %1 from %2: &quot;%3&quot;</source>
        <translation>Tomado %1 de %2: «%3»</translation>
    </message>
    <message>
        <source>Took %1 from %2</source>
        <translation>Tomado %1 de %2</translation>
    </message>
    <message>
        <source>Read frequencies from </source>
        <translation>Leer frecuencias de </translation>
    </message>
    <message>
        <source>Reading %1 cancelled at line %2: nothing changed</source>
        <translation>Lectura de %1 cancelada en la línea %2: nada cambió</translation>
    </message>
    <message>
        <source>Reading cancelled: </source>
        <translation>Lectura cancelada: </translation>
    </message>
    <message>
        <source>Frequencies read from file </source>
        <translation>Frecuencias leídas del archivo </translation>
    </message>
    <message>
        <source>Read the channels&apos; names and settings from </source>
        <translation>Nombres y ajustes de los canales leídos de </translation>
    </message>
    <message>
        <source>Save frequencies to </source>
        <translation>Guardar frecuencias en </translation>
    </message>
    <message>
        <source>Saving %1 failed: it and %2 are as they were</source>
        <translation>Falló al guardar %1: él y %2 están como estaban</translation>
    </message>
    <message>
        <source>Saving %1 failed, and %2 could not be put back: it holds the new plan, the other file the old one</source>
        <translation>Falló al guardar %1, y %2 no pudo restaurarse: contiene el plan nuevo, el otro archivo el antiguo</translation>
    </message>
    <message>
        <source>%1 was not the program&apos;s to replace: it is kept as %2</source>
        <translation>No le correspondía al programa reemplazar %1: se conserva como %2</translation>
    </message>
    <message>
        <source>%1 lines kept from %2 when it was read no longer fit in it (%3 KiB at most) and are not written</source>
        <translation>%1 líneas guardadas de %2 al leerlo ya no caben (%3 KiB como máximo) y no se escriben</translation>
    </message>
    <message>
        <source>%1 %2 written as %3: the list file holds four decimals</source>
        <translation>%1 %2 escrito como %3: el archivo de lista guarda cuatro decimales</translation>
    </message>
    <message>
        <source>Frequency list saved to </source>
        <translation>Lista de frecuencias guardada en </translation>
    </message>
    <message>
        <source>Read the list file %1 at start</source>
        <translation>Archivo de lista %1 leído al inicio</translation>
    </message>
    <message>
        <source>The list file %1 is not there: the USA Standard list is shown</source>
        <translation>El archivo de lista %1 no está: se muestra la lista Estándar USA</translation>
    </message>
    <message>
        <source>The plan of %1 that was not saved is back, unsaved</source>
        <translation>El plan de %1 que no se guardó ha vuelto, sin guardar</translation>
    </message>
    <message>
        <source>Recovered the unsaved plan of </source>
        <translation>Recuperado el plan sin guardar de </translation>
    </message>
    <message>
        <source>Drop one file at a time</source>
        <translation>Suelte un archivo cada vez</translation>
    </message>
    <message>
        <source>Only a file on this computer can be opened: </source>
        <translation>Solo se puede abrir un archivo de este equipo: </translation>
    </message>
    <message>
        <source>A folder cannot be opened: </source>
        <translation>No se puede abrir una carpeta: </translation>
    </message>
    <message>
        <source>Export left out </source>
        <translation>La exportación omitió </translation>
    </message>
    <message>
        <source>Reading failed: </source>
        <translation>Falló la lectura: </translation>
    </message>
    <message>
        <source>Import of %1: the file has no rows, only its header: nothing changed</source>
        <translation>Importación de %1: el archivo no tiene filas, solo su encabezado: nada cambió</translation>
    </message>
    <message>
        <source>No rows to import in </source>
        <translation>No hay filas que importar en </translation>
    </message>
    <message>
        <source>Import of %1 cancelled: nothing changed</source>
        <translation>Importación de %1 cancelada: nada cambió</translation>
    </message>
    <message>
        <source>Import cancelled: </source>
        <translation>Importación cancelada: </translation>
    </message>
    <message>
        <source>Imported %1 %2 from %3 (%4 left out)</source>
        <translation>Importadas %1 %2 de %3 (%4 omitidas)</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>No hay ninguna impresora instalada</translation>
    </message>
    <message>
        <source>Channel card printed</source>
        <translation>Tarjeta de canales impresa</translation>
    </message>
    <message>
        <source>Pack removed %1 &quot;%2&quot;: %3</source>
        <translation>Compactar quitó %1 «%2»: %3</translation>
    </message>
    <message>
        <source>The site: </source>
        <translation>El sitio: </translation>
    </message>
    <message>
        <source>Nothing added to the site: </source>
        <translation>Nada añadido al sitio: </translation>
    </message>
    <message>
        <source>Added to the site: the %1 transmitters of %2</source>
        <translation>Añadidos al sitio: los %1 transmisores de %2</translation>
    </message>
    <message>
        <source>%1, %2: not added to the site</source>
        <translation>%1, %2: no añadido al sitio</translation>
    </message>
    <message>
        <source>Nothing added to the site: %1 holds no frequency%2</source>
        <translation>Nada añadido al sitio: %1 no tiene ninguna frecuencia%2</translation>
    </message>
    <message>
        <source>Added to the site: %1 frequencies of %2</source>
        <translation>Añadidas al sitio: %1 frecuencias de %2</translation>
    </message>
    <message>
        <source>%1: %2 lines hold no levels of a scan and are left out, the first line %3</source>
        <translation>%1: %2 líneas no contienen niveles de un barrido y se omiten, la primera línea %3</translation>
    </message>
    <message>
        <source>Scan not taken: </source>
        <translation>Barrido no tomado: </translation>
    </message>
    <message>
        <source>Compare With %1: Choose Rows</source>
        <translation>Comparar con %1: elegir filas</translation>
    </message>
    <message>
        <source>The plan and %1 hold the same channels</source>
        <translation>El plan y %1 tienen los mismos canales</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Compared with %1: %2 %3 differ</source>
        <translation>Comparado con %1: %2 %3 difieren</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>Take %1 from %2</source>
        <translation>Tomar %1 de %2</translation>
    </message>
    <message>
        <source>Reading %1 failed at line %2: nothing changed</source>
        <translation>Falló la lectura de %1 en la línea %2: nada cambió</translation>
    </message>
    <message>
        <source>Reading %1 failed: nothing changed</source>
        <translation>Falló la lectura de %1: nada cambió</translation>
    </message>
    <message>
        <source>Recover Unsaved Plan</source>
        <translation>Recuperar el plan sin guardar</translation>
    </message>
    <message>
        <source>.

Left out:
</source>
        <translation>.

Omitidos:
</translation>
    </message>
    <message>
        <source>Import %1: Choose Rows</source>
        <translation>Importar %1: elegir filas</translation>
    </message>
    <message>
        <source>Import into Free Channels</source>
        <translation>Importar a los canales libres</translation>
    </message>
    <message>
        <source>Print Channel Card</source>
        <translation>Imprimir la tarjeta de canales</translation>
    </message>
    <message>
        <source>Nothing added to the site: no channel of %1 transmits</source>
        <translation>Nada añadido al sitio: ningún canal de %1 transmite</translation>
    </message>
    <message>
        <source> (%1 lines not read: see the log)</source>
        <translation> (%1 líneas sin leer: vea el registro)</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canales</translation>
    </message>
    <message>
        <source>row</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>filas</translation>
    </message>
    <message>
        <source>%1 is not a frequency list file. Replace it with the channel plan?</source>
        <translation>%1 no es un archivo de lista de frecuencias. ¿Reemplazarlo por el plan de canales?</translation>
    </message>
    <message>
        <source>%1 already exists, and the plan shown is not from it. Replace it with the channel plan?</source>
        <translation>%1 ya existe, y el plan mostrado no viene de él. ¿Reemplazarlo por el plan de canales?</translation>
    </message>
    <message>
        <source>%1 was not written by this program. Keep it as %2 and save the channels&apos; names and settings in its place?</source>
        <translation>%1 no lo escribió este programa. ¿Conservarlo como %2 y guardar en su lugar los nombres y ajustes de los canales?</translation>
    </message>
    <message>
        <source>No printer is installed. To keep the card as a file, use File &gt; Export Channel Card as PDF.</source>
        <translation>No hay ninguna impresora instalada. Para guardar la tarjeta como archivo, use Archivo &gt; Exportar tarjeta de canales como PDF.</translation>
    </message>
    <message>
        <source>Scan of %1: %2 lines of levels, occupied above %3 (its noise floor %4)</source>
        <translation>Barrido de %1: %2 líneas de niveles, ocupado por encima de %3 (su ruido de fondo %4)</translation>
    </message>
</context>
<context>
    <name>PlanTool</name>
    <message>
        <source>%1 holds no memory to import</source>
        <translation>%1 no tiene ninguna memoria que importar</translation>
    </message>
    <message>
        <source>%1: its name does not say its format (%2): say it with --to</source>
        <translation>%1: su nombre no dice su formato (%2): indíquelo con --to</translation>
    </message>
    <message>
        <source>%1 exists and is no list file: it is left as it is</source>
        <translation>%1 existe y no es un archivo de lista: se deja como está</translation>
    </message>
    <message>
        <source>not written: the site&apos;s %1, which %2 has no place for; %3 keeps them</source>
        <translation>no se escriben: los %1 del sitio, para los que %2 no tiene lugar; %3 los guarda</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>omitido</translation>
    </message>
    <message>
        <source>written without </source>
        <translation>escrito sin </translation>
    </message>
    <message>
        <source>CHIRP cannot read</source>
        <translation>CHIRP no puede leer</translation>
    </message>
    <message>
        <source>%1 was not written: %2 takes none of the plan&apos;s channels</source>
        <translation>%1 no se escribió: %2 no toma ninguno de los canales del plan</translation>
    </message>
    <message>
        <source>%1 channels written to %2</source>
        <translation>%1 canales escritos en %2</translation>
    </message>
    <message>
        <source>transmits nowhere: %1</source>
        <translation>no transmite en ningún sitio: %1</translation>
    </message>
    <message>
        <source>%1: %2 findings, read as %3</source>
        <translation>%1: %2 hallazgos, leído como %3</translation>
    </message>
    <message>
        <source>, at a site with %1 other transmitters</source>
        <translation>, en un sitio con %1 otros transmisores</translation>
    </message>
    <message>
        <source>, on the scan of %1 above %2 (its noise floor %3)</source>
        <translation>, sobre el barrido de %1 por encima de %2 (su nivel de ruido %3)</translation>
    </message>
    <message>
        <source>Channel card saved to </source>
        <translation>Tarjeta de canales guardada en </translation>
    </message>
    <message>
        <source>Coordination report saved to </source>
        <translation>Informe de coordinación guardado en </translation>
    </message>
    <message>
        <source>%1 wants a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 no es una opción de %2</translation>
    </message>
    <message>
        <source>%1 takes %2 files</source>
        <translation>%1 toma %2 archivos</translation>
    </message>
    <message>
        <source>%1 takes no such option</source>
        <translation>%1 no toma esa opción</translation>
    </message>
    <message>
        <source>no job given</source>
        <translation>no se indicó ninguna tarea</translation>
    </message>
    <message>
        <source>%1 is no job of quarn-plan</source>
        <translation>%1 no es una tarea de quarn-plan</translation>
    </message>
    <message>
        <source>usage: quarn-plan convert IN OUT [--to %1]
       quarn-plan check FILE [--with OTHER]... [--scan SCAN [--threshold DB]]
                        [--region R] [--gmrs-licence]
       quarn-plan card FILE OUT.pdf
       quarn-plan report FILE OUT.pdf [--scan SCAN [--threshold DB]]
       quarn-plan --help | --version

A FILE is a list file (read with its .channels companion) or a CSV the import
reads (%2), told by its content.
convert writes OUT in the format its name says (.cfg or .frq a list file, .csv
CHIRP&apos;s) unless --to says. check prints a line for each finding and exits 1
when there are some; each OTHER is a plan whose radios transmit at the same
site, SCAN a scan of it, rtl_power&apos;s, hackrf_sweep&apos;s, RF Explorer&apos;s or WSM&apos;s CSV
(occupied above DB, else its noise floor and 10 dB). R is us, canada, europe,
uk, au, nz or international
(else the region of the program&apos;s settings). Errors exit 2.
</source>
        <translation>uso: quarn-plan convert IN OUT [--to %1]
     quarn-plan check FILE [--with OTHER]... [--scan SCAN [--threshold DB]]
                      [--region R] [--gmrs-licence]
     quarn-plan card FILE OUT.pdf
     quarn-plan report FILE OUT.pdf [--scan SCAN [--threshold DB]]
     quarn-plan --help | --version

Un FILE es un archivo de lista (leído con su compañero .channels) o un CSV que
lee la importación (%2), reconocido por su contenido.
convert escribe OUT en el formato que dice su nombre (.cfg o .frq un archivo de
lista, .csv el de CHIRP), salvo que --to diga otro. check escribe una línea por
hallazgo y sale con 1 si los hay; cada OTHER es un plan cuyas radios transmiten en
el mismo sitio, SCAN un barrido del sitio, CSV de rtl_power, hackrf_sweep, RF
Explorer o WSM (ocupado por encima de DB, si no de su nivel de ruido más 10 dB).
R es us, canada, europe, uk, au, nz o international (si no, la región de las
preferencias del programa). Los errores salen con 2.
</translation>
    </message>
    <message>
        <source>--to %1: the formats are %2</source>
        <translation>--to %1: los formatos son %2</translation>
    </message>
    <message>
        <source>%1: %2 lines hold no levels of a scan and are left out, the first line %3</source>
        <translation>%1: %2 líneas no contienen niveles de un barrido y se omiten, la primera línea %3</translation>
    </message>
    <message>
        <source>--threshold %1: a level in dB, for a --scan</source>
        <translation>--threshold %1: un nivel en dB, para un --scan</translation>
    </message>
    <message>
        <source>--region %1: the regions are us, canada, europe, uk, au, nz and international</source>
        <translation>--region %1: las regiones son us, canada, europe, uk, au, nz e international</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>As the system: %1</source>
        <translation>Como el sistema: %1</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>&amp;Región:</translation>
    </message>
    <message>
        <source>I hold a US &amp;GMRS licence</source>
        <translation>Tengo una licencia &amp;GMRS de EE. UU.</translation>
    </message>
    <message>
        <source>The region decides how a frequency whose meaning differs from place to place is read (156.050 MHz is the US simplex marine 01A, elsewhere the ITU pair 01), and so what the Service column says and how the export writes it. A GMRS licensee&apos;s shared FRS/GMRS channels are exported as GMRS, in wide FM.</source>
        <translation>La región decide cómo se lee una frecuencia cuyo sentido cambia de un lugar a otro (156,050 MHz es en EE. UU. el canal marino símplex 01A y en otros lugares el par UIT 01), y así lo que dice la columna Servicio y cómo la escribe la exportación. Los canales FRS/GMRS compartidos de un titular de licencia GMRS se exportan como GMRS, en FM ancha.</translation>
    </message>
    <message>
        <source>Mark &amp;intermodulation in the channel table</source>
        <translation>Marcar la &amp;intermodulación en la tabla de canales</translation>
    </message>
    <message>
        <source>The check assumes the plan&apos;s radios transmit at once at one place (a fleet, an event, a net). For one radio&apos;s scan list, turn it off.</source>
        <translation>La comprobación supone que las radios del plan transmiten a la vez en un mismo lugar (una flota, un evento, una red). Para la lista de exploración de una sola radio, desactívela.</translation>
    </message>
    <message>
        <source>Half a channel&apos;s width critical, a width a warning</source>
        <translation>Medio ancho de canal crítico, un ancho un aviso</translation>
    </message>
    <message>
        <source>Stricter: twice those distances</source>
        <translation>Más estricto: el doble de esas distancias</translation>
    </message>
    <message>
        <source>&amp;Distances:</source>
        <translation>&amp;Distancias:</translation>
    </message>
    <message>
        <source>The language changes when the program starts next.</source>
        <translation>El idioma cambia la próxima vez que se inicie el programa.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Cannot print to %1: Not a regular file</source>
        <translation>No se puede imprimir en %1: no es un archivo normal</translation>
    </message>
    <message>
        <source>No printer is installed. </source>
        <translation>No hay ninguna impresora instalada. </translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Import Spectrum Scan</source>
        <translation>Importar barrido de espectro</translation>
    </message>
    <message>
        <source>The spectrum of %1 is occupied above (dBm):
its noise floor is %2.</source>
        <translation>El espectro de %1 está ocupado por encima de (dBm):
su nivel de ruido es %2.</translation>
    </message>
    <message>
        <source>Print Channel Card</source>
        <translation>Imprimir la tarjeta de canales</translation>
    </message>
</context>
<context>
    <name>ReadProgress</name>
    <message>
        <source>Reading failed: </source>
        <translation>Falló la lectura: </translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leyendo</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Leyendo %1 ...</translation>
    </message>
    <message>
        <source>Reading %1, input ignored until it ends</source>
        <translation>Leyendo %1, se ignora la entrada hasta que termine</translation>
    </message>
</context>
<context>
    <name>ReadReports</name>
    <message>
        <source>%1 of %2 lines set no channel: %3</source>
        <translation>%1 de %2 líneas no fijan ningún canal: %3</translation>
    </message>
    <message>
        <source>no line sets a channel (%1 lines, all blank or comments)</source>
        <translation>ninguna línea fija un canal (%1 líneas, todas vacías o comentarios)</translation>
    </message>
    <message>
        <source>%1 carriage returns without a line feed: such line ends are not ours, and the lines they end read as one</source>
        <translation>%1 retornos de carro sin salto de línea: esos finales de línea no son nuestros, y las líneas que terminan se leen como una</translation>
    </message>
    <message>
        <source>Import of %1: %2</source>
        <translation>Importación de %1: %2</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>no marcada</translation>
    </message>
    <message>
        <source>past channel 27 or with a frequency taken already</source>
        <translation>después del canal 27 o con una frecuencia ya ocupada</translation>
    </message>
    <message>
        <source>past channel 27</source>
        <translation>después del canal 27</translation>
    </message>
    <message>
        <source>Import: %1 lines end in a carriage return alone (old Mac line ends), read as line ends, as CHIRP reads them</source>
        <translation>Importación: %1 líneas terminan en un retorno de carro solo (finales de línea de Mac antiguos), leídos como finales de línea, como los lee CHIRP</translation>
    </message>
    <message>
        <source>Import: %1 lines are not UTF-8 text, read as Latin-1 (Western European): check their names</source>
        <translation>Importación: %1 líneas no son texto UTF-8, leídas como Latin-1 (Europa occidental): revise sus nombres</translation>
    </message>
    <message>
        <source>Import of %1 took no row: nothing changed</source>
        <translation>La importación de %1 no tomó ninguna fila: nada cambió</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>líneas %1</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>Location %1</source>
        <translation>Location %1</translation>
    </message>
    <message>
        <source>Locations %1</source>
        <translation>Locations %1</translation>
    </message>
    <message>
        <source>%1 from Location %2 (line %3): %4</source>
        <translation>%1 desde Location %2 (línea %3): %4</translation>
    </message>
    <message>
        <source>; dropped </source>
        <translation>; descartado: </translation>
    </message>
</context>
<context>
    <name>RtSystemsCsv</name>
    <message>
        <source>it is received only, and RT Systems&apos; CSV has no way to keep a radio from transmitting</source>
        <translation>es solo de recepción, y el CSV de RT Systems no puede impedir que una radio transmita</translation>
    </message>
    <message>
        <source>RT Systems&apos; CSV has no mode %1 (FM, narrow FM, AM)</source>
        <translation>El CSV de RT Systems no tiene el modo %1 (FM, FM estrecha, AM)</translation>
    </message>
    <message>
        <source>RT Systems&apos; Tone Mode has no value for its tone %1 (it holds None, Tone, T Sql, and DCS of normal polarity)</source>
        <translation>El Tone Mode de RT Systems no tiene valor para su tono %1 (admite None, Tone, T Sql y DCS de polaridad normal)</translation>
    </message>
    <message>
        <source>its DCS row: CHIRP&apos;s reader of RT Systems files refuses DCS, so CHIRP cannot read this row of the file</source>
        <translation>su fila DCS: el lector de archivos RT Systems de CHIRP rechaza el DCS, así que CHIRP no puede leer esta fila del archivo</translation>
    </message>
    <message>
        <source>its Half Dev On (narrow FM): CHIRP&apos;s reader of RT Systems files reads it as a mode no memory takes, so CHIRP cannot read this row of the file</source>
        <translation>su Half Dev On (FM estrecha): el lector de archivos RT Systems de CHIRP lo lee como un modo que ninguna memoria admite, así que CHIRP no puede leer esta fila del archivo</translation>
    </message>
    <message>
        <source>its power %1: RT Systems names a radio&apos;s own power levels, not watts</source>
        <translation>su potencia %1: RT Systems nombra los niveles de potencia propios de una radio, no vatios</translation>
    </message>
</context>
<context>
    <name>Scan</name>
    <message>
        <source>occupied in the scan: %1 at %2 MHz</source>
        <translation>ocupado en el barrido: %1 en %2 MHz</translation>
    </message>
</context>
<context>
    <name>ScanFile</name>
    <message>
        <source>%1 is no spectrum scan: no line of it holds levels as rtl_power, hackrf_sweep, RF Explorer or WSM writes them</source>
        <translation>%1 no es un barrido de espectro: ninguna de sus líneas contiene niveles como los escriben rtl_power, hackrf_sweep, RF Explorer o WSM</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>International</source>
        <translation>Internacional</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Estados Unidos</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canadá</translation>
    </message>
    <message>
        <source>Europe (CEPT)</source>
        <translation>Europa (CEPT)</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Reino Unido</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australia</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nueva Zelanda</translation>
    </message>
    <message>
        <source>coast station, ship %1</source>
        <translation>estación costera, barco %1</translation>
    </message>
    <message>
        <source>repeater output, input %1</source>
        <translation>salida de repetidor, entrada %1</translation>
    </message>
    <message>
        <source>ship side, coast station on %1 MHz</source>
        <translation>lado del barco, estación costera en %1 MHz</translation>
    </message>
    <message>
        <source>repeater input of %1</source>
        <translation>entrada de repetidor de %1</translation>
    </message>
    <message>
        <source>receive only: not a service of %1 (%2: %3)</source>
        <translation>solo recepción: no es un servicio de %1 (%2: %3)</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>solo recepción</translation>
    </message>
    <message>
        <source>data only</source>
        <translation>solo datos</translation>
    </message>
    <message>
        <source>emergency only</source>
        <translation>solo emergencias</translation>
    </message>
    <message>
        <source>USA and Canada, receive only</source>
        <translation>EE. UU. y Canadá, solo recepción</translation>
    </message>
    <message>
        <source>worldwide, receive only</source>
        <translation>mundial, solo recepción</translation>
    </message>
    <message>
        <source>USA, licence-free</source>
        <translation>EE. UU., sin licencia</translation>
    </message>
    <message>
        <source>USA, licence needed</source>
        <translation>EE. UU., con licencia</translation>
    </message>
    <message>
        <source>Canada, licence-exempt, no repeaters</source>
        <translation>Canadá, exento de licencia, sin repetidores</translation>
    </message>
    <message>
        <source>Europe and India, licence-free</source>
        <translation>Europa e India, sin licencia</translation>
    </message>
    <message>
        <source>Europe, licence-free, digital</source>
        <translation>Europa, sin licencia, digital</translation>
    </message>
    <message>
        <source>Europe, licence-free where national rules allow voice</source>
        <translation>Europa, sin licencia donde las normas nacionales permiten la voz</translation>
    </message>
    <message>
        <source>Sweden, licence-free</source>
        <translation>Suecia, sin licencia</translation>
    </message>
    <message>
        <source>Germany, licence-free</source>
        <translation>Alemania, sin licencia</translation>
    </message>
    <message>
        <source>Germany, licence-free, digital</source>
        <translation>Alemania, sin licencia, digital</translation>
    </message>
    <message>
        <source>China, licence-free</source>
        <translation>China, sin licencia</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <source>international</source>
        <translation>internacional</translation>
    </message>
    <message>
        <source>Australia, licence-free</source>
        <translation>Australia, sin licencia</translation>
    </message>
    <message>
        <source>New Zealand, licence-free</source>
        <translation>Nueva Zelanda, sin licencia</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Reading configuration from </source>
        <translation>Leyendo la configuración de </translation>
    </message>
    <message>
        <source>Not remembered: the list file&apos;s path holds a line break: </source>
        <translation>No se recuerda: la ruta del archivo de lista contiene un salto de línea: </translation>
    </message>
    <message>
        <source>The settings are not written to %1, which is left as it is: %2</source>
        <translation>Los ajustes no se escriben en %1, que se deja como está: %2</translation>
    </message>
    <message>
        <source>Started with %1 files: only the first is opened, %2</source>
        <translation>Iniciado con %1 archivos: solo se abre el primero, %2</translation>
    </message>
    <message>
        <source>The unsaved plan is kept in %1 for the next start</source>
        <translation>El plan sin guardar se conserva en %1 para el próximo inicio</translation>
    </message>
    <message>
        <source>The kept name and settings of %1 cannot be read back</source>
        <translation>El nombre y los ajustes guardados de %1 no se pueden volver a leer</translation>
    </message>
    <message>
        <source>%1 holds no plan that can be read back: it is left as it is</source>
        <translation>%1 no tiene ningún plan legible: se deja como está</translation>
    </message>
    <message>
        <source>The unsaved plan kept in %1 was not wanted</source>
        <translation>El plan sin guardar conservado en %1 no se quiso</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB, more than a settings file holds: nothing is read from it, and it is left as it is at close</source>
        <translation>%1 supera los %2 KiB, más de lo que contiene un archivo de configuración: no se lee nada de él, y se deja como está al cerrar</translation>
    </message>
    <message>
        <source>The file name %1 is not text in the system&apos;s encoding (UTF-8): the program cannot open a file of that name. Rename the file and open it again.</source>
        <translation>El nombre de archivo %1 no es texto en la codificación del sistema (UTF-8): el programa no puede abrir un archivo con ese nombre. Cambie el nombre del archivo y ábralo de nuevo.</translation>
    </message>
    <message>
        <source>The channel plan of %1 was not saved when the program was ended last time. Open the copy that was kept?</source>
        <translation>El plan de canales de %1 no estaba guardado cuando se cerró el programa la última vez. ¿Abrir la copia guardada?</translation>
    </message>
    <message>
        <source>%1 more unsaved plans kept when the program was ended wait for the next start</source>
        <translation>%1 planes más sin guardar, conservados al cerrar el programa, esperan al próximo inicio</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>%1 other transmitters</source>
        <translation>%1 otros transmisores</translation>
    </message>
    <message>
        <source>, %1 ranges kept out</source>
        <translation>, %1 rangos excluidos</translation>
    </message>
    <message>
        <source>Kept out of the plan at the site: %1, %2 to %3 MHz</source>
        <translation>Excluido del plan en el emplazamiento: %1, %2 a %3 MHz</translation>
    </message>
    <message>
        <source>line %1: %2 numbers no TV channel %3%4</source>
        <translation>línea %1: %2 no tiene el canal de TV %3%4</translation>
    </message>
    <message>
        <source> (choose your region)</source>
        <translation> (elija su región)</translation>
    </message>
    <message>
        <source> (only %1)</source>
        <translation> (solo %1)</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no frequency in MHz</source>
        <translation>línea %1: «%2» no es una frecuencia en MHz</translation>
    </message>
</context>
<context>
    <name>SiteDialog</name>
    <message>
        <source>Other Transmitters at the Site</source>
        <translation>Otros transmisores del sitio</translation>
    </message>
    <message>
        <source>What else transmits where the plan is used: the intermodulation check counts each of these with the plan&apos;s own transmitters, and names it in the channels it hits.
A carrier a line, its frequency in MHz and a name (&quot;462.600000 Security 3&quot;); a line &quot;[Security]&quot; starts a group, &quot;[Stage B] zone&quot; a zone of its own, whose products do not reach the plan.
A range kept out of the plan a line too, in MHz (&quot;606.000000-614.000000 Radio astronomy&quot;) or a TV channel of your region by number (&quot;TV 14&quot;).</source>
        <translation>Lo que además transmite donde se usa el plan: la comprobación de intermodulación cuenta cada uno con los transmisores del plan, y lo nombra en los canales que afecta.
Una portadora por línea, su frecuencia en MHz y un nombre («462.600000 Security 3»); una línea «[Security]» empieza un grupo, «[Stage B] zone» una zona propia, cuyos productos no alcanzan el plan.
Un rango fuera del plan también en una línea, en MHz («606.000000-614.000000 Radioastronomía») o un canal de TV de su región por número («TV 14»).</translation>
    </message>
    <message>
        <source>Other transmitters</source>
        <translation>Otros transmisores</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; y %1 más</translation>
    </message>
    <message>
        <source>Not read: </source>
        <translation>No leído: </translation>
    </message>
</context>
<context>
    <name>SiteLists</name>
    <message>
        <source>line %1: &quot;%2&quot; is no frequency in kHz</source>
        <translation>línea %1: «%2» no es una frecuencia en kHz</translation>
    </message>
    <message>
        <source>%1 is no list of frequencies: it is larger than %2 MiB</source>
        <translation>%1 no es una lista de frecuencias: supera los %2 MiB</translation>
    </message>
    <message>
        <source>%1 is no list of frequencies: it is not UTF-8 text</source>
        <translation>%1 no es una lista de frecuencias: no es texto UTF-8</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>The plan on the frequency axis</source>
        <translation>El plan en el eje de frecuencias</translation>
    </message>
</context>
<context>
    <name>StringGrid</name>
    <message>
        <source>Channel table</source>
        <translation>Tabla de canales</translation>
    </message>
</context>
<context>
    <name>TableStep</name>
    <message>
        <source>Naming </source>
        <translation>Nombrar </translation>
    </message>
    <message>
        <source>Typing in </source>
        <translation>Escribir en </translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Cannot move</source>
        <translation>No se puede mover</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>No se puede guardar</translation>
    </message>
    <message>
        <source>Removed %1, left by a save that did not end</source>
        <translation>Eliminado %1, dejado por un guardado que no terminó</translation>
    </message>
    <message>
        <source>%1, left by a save that did not end, cannot be removed</source>
        <translation>%1, dejado por un guardado que no terminó, no se puede eliminar</translation>
    </message>
    <message>
        <source>%1 cannot be put back as %2: %3</source>
        <translation>%1 no se puede restaurar como %2: %3</translation>
    </message>
    <message>
        <source>%1, new in a save that did not end, cannot be removed</source>
        <translation>%1, nuevo en un guardado que no terminó, no se puede eliminar</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>No se puede abrir</translation>
    </message>
    <message>
        <source>A save of %1 that did not end was undone: its files are as they were before it</source>
        <translation>Se deshizo un guardado de %1 que no terminó: sus archivos están como antes</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot read</source>
        <translation>No se puede leer</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>No se puede crear</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>No se puede escribir</translation>
    </message>
    <message>
        <source>Cannot write, and cannot put the old content back into</source>
        <translation>No se puede escribir, ni devolver el contenido anterior a</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>No se puede crear la carpeta</translation>
    </message>
</context>
<context>
    <name>TfQuarn_UHF_Radio</name>
    <message>
        <source>Nothing is typed in the %1 column: a frequency goes in Frequency, a name in Name, the rest in Edit &gt; Channel Settings</source>
        <translation>En la columna %1 no se escribe nada: una frecuencia va en Frecuencia, un nombre en Nombre, el resto en Editar &gt; Ajustes del canal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Listo...</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving Settings</source>
        <translation>Cerrar &amp;sin guardar los ajustes</translation>
    </message>
    <message>
        <source>The user guide is not installed with the program</source>
        <translation>La guía del usuario no está instalada con el programa</translation>
    </message>
    <message>
        <source>No browser opened the user guide %1</source>
        <translation>Ningún navegador abrió la guía del usuario %1</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Acerca de </translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>&amp;Tones</source>
        <translation>&amp;Tonos</translation>
    </message>
    <message>
        <source>&amp;Duplex</source>
        <translation>&amp;Dúplex</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>&amp;Potencia</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Saltar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Fill &amp;with Service</source>
        <translation>Llenar con un ser&amp;vicio</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>Orde&amp;nar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>Clean Channels &amp;Only</source>
        <translation>&amp;Solo canales limpios</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>xdg-open ended abnormally</source>
        <translation>xdg-open terminó de forma anómala</translation>
    </message>
    <message>
        <source>xdg-open ended with exit code %1</source>
        <translation>xdg-open terminó con el código de salida %1</translation>
    </message>
</context>
</TS>
