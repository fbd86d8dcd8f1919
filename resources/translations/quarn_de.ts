<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AnytoneCsv</name>
    <message>
        <source>Anytone&apos;s analog channels are FM or narrow FM, not %1</source>
        <translation>Die analogen Kanäle von Anytone sind FM oder Schmalband-FM, nicht %1</translation>
    </message>
    <message>
        <source>Anytone has no columns for its tone %1 (a reverse tone squelch)</source>
        <translation>Anytone hat keine Spalten für seinen Ton %1 (einen umgekehrten Tonsquelch)</translation>
    </message>
    <message>
        <source>Anytone keeps a frequency to 10 Hz, five decimals of MHz</source>
        <translation>Anytone hält eine Frequenz auf 10 Hz genau, fünf Dezimalstellen in MHz</translation>
    </message>
    <message>
        <source>its scanning (Anytone&apos;s scan lists are a file of their own)</source>
        <translation>sein Suchlauf (die Suchlisten von Anytone sind eine eigene Datei)</translation>
    </message>
    <message>
        <source>its comment (Anytone has no column for one)</source>
        <translation>sein Kommentar (Anytone hat keine Spalte dafür)</translation>
    </message>
    <message>
        <source>a digital (DMR) channel: the plan holds analog channels</source>
        <translation>ein digitaler Kanal (DMR): der Plan enthält analoge Kanäle</translation>
    </message>
    <message>
        <source>its power %1 (Low is written: Anytone names its own levels)</source>
        <translation>seine Leistung %1 (Low wird geschrieben: Anytone benennt seine eigenen Stufen)</translation>
    </message>
    <message>
        <source>busy lock %1</source>
        <translation>Busy-Lock %1</translation>
    </message>
    <message>
        <source>power, scanning or comment</source>
        <translation>Leistung, Suchlauf oder Kommentar</translation>
    </message>
</context>
<context>
    <name>ChannelCard</name>
    <message>
        <source>(invalid: %1)</source>
        <translation>(ungültig: %1)</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>nur Empfang</translation>
    </message>
    <message>
        <source>split %1 MHz</source>
        <translation>Split %1 MHz</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Bank %1</translation>
    </message>
</context>
<context>
    <name>ChannelDetails</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Modulation:</translation>
    </message>
    <message>
        <source>&amp;Tone squelch:</source>
        <translation>&amp;Tonsquelch:</translation>
    </message>
    <message>
        <source>Tone &amp;sent (Hz):</source>
        <translation>&amp;Gesendeter Ton (Hz):</translation>
    </message>
    <message>
        <source>Tone &amp;expected (Hz):</source>
        <translation>&amp;Erwarteter Ton (Hz):</translation>
    </message>
    <message>
        <source>&amp;DCS code:</source>
        <translation>&amp;DCS-Code:</translation>
    </message>
    <message>
        <source>DCS &amp;polarity:</source>
        <translation>DCS-&amp;Polarität:</translation>
    </message>
    <message>
        <source>DCS code recei&amp;ved:</source>
        <translation>DCS-Code emp&amp;fangen:</translation>
    </message>
    <message>
        <source>&amp;Cross mode:</source>
        <translation>&amp;Kreuzmodus:</translation>
    </message>
    <message>
        <source>D&amp;uplex:</source>
        <translation>D&amp;uplex:</translation>
    </message>
    <message>
        <source>O&amp;ffset or transmit frequency (MHz):</source>
        <translation>&amp;Ablage oder Sendefrequenz (MHz):</translation>
    </message>
    <message>
        <source>Po&amp;wer:</source>
        <translation>&amp;Leistung:</translation>
    </message>
    <message>
        <source>S&amp;kip:</source>
        <translation>Ü&amp;berspringen:</translation>
    </message>
    <message>
        <source>C&amp;omment:</source>
        <translation>K&amp;ommentar:</translation>
    </message>
    <message>
        <source>As the service (%1)</source>
        <translation>Wie der Funkdienst (%1)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>+ (transmits above by the offset)</source>
        <translation>+ (sendet um die Ablage höher)</translation>
    </message>
    <message>
        <source>- (transmits below by the offset)</source>
        <translation>- (sendet um die Ablage tiefer)</translation>
    </message>
    <message>
        <source>Split (transmits on the offset&apos;s frequency)</source>
        <translation>Split (sendet auf der Frequenz der Ablage)</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>Not scanned (S)</source>
        <translation>Nicht abgesucht (S)</translation>
    </message>
    <message>
        <source>Priority (P)</source>
        <translation>Vorrang (P)</translation>
    </message>
    <message>
        <source>Scanned</source>
        <translation>Abgesucht</translation>
    </message>
    <message>
        <source>%1=%2 is not %1=%3</source>
        <translation>%1=%2 ist nicht %1=%3</translation>
    </message>
    <message>
        <source>mode &quot;%1&quot; is not FM, NFM or AM</source>
        <translation>Modulation „%1“ ist nicht FM, NFM oder AM</translation>
    </message>
    <message>
        <source>tone mode &quot;%1&quot; is not one CHIRP knows</source>
        <translation>Tonmodus „%1“ kennt CHIRP nicht</translation>
    </message>
    <message>
        <source>tone %1 Hz is not a standard CTCSS tone</source>
        <translation>Ton %1 Hz ist kein Standard-CTCSS-Ton</translation>
    </message>
    <message>
        <source>DCS code %1 is not a standard one</source>
        <translation>DCS-Code %1 ist kein Standardcode</translation>
    </message>
    <message>
        <source>DCS polarity &quot;%1&quot; is not NN, NR, RN or RR</source>
        <translation>DCS-Polarität „%1“ ist nicht NN, NR, RN oder RR</translation>
    </message>
    <message>
        <source>cross mode &quot;%1&quot; is not one CHIRP knows</source>
        <translation>Kreuzmodus „%1“ kennt CHIRP nicht</translation>
    </message>
    <message>
        <source>duplex &quot;%1&quot; is not +, - or split</source>
        <translation>Duplex „%1“ ist nicht +, - oder split</translation>
    </message>
    <message>
        <source>offset &quot;%1&quot; is not MHz with at most six decimals</source>
        <translation>Ablage „%1“ ist keine MHz-Angabe mit höchstens sechs Dezimalstellen</translation>
    </message>
    <message>
        <source>skip &quot;%1&quot; is not S or P</source>
        <translation>Überspringen „%1“ ist nicht S oder P</translation>
    </message>
    <message>
        <source>power &quot;%1&quot; is not watts as CHIRP reads them (&quot;5.0W&quot;)</source>
        <translation>Leistung „%1“ ist keine Watt-Angabe, wie CHIRP sie liest („5.0W“)</translation>
    </message>
    <message>
        <source>a tone squelch without its mode</source>
        <translation>ein Tonsquelch ohne seinen Modus</translation>
    </message>
    <message>
        <source>the comment</source>
        <translation>der Kommentar</translation>
    </message>
    <message>
        <source>%1 has %2 characters, more than %3</source>
        <translation>%1 hat %2 Zeichen, mehr als %3</translation>
    </message>
    <message>
        <source>%1 is not text (a lone surrogate)</source>
        <translation>%1 ist kein Text (ein einzelnes Surrogat)</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>der Name</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>Channel Settings: </source>
        <translation>Kanaleinstellungen: </translation>
    </message>
    <message>
        <source>%1 holds no frequency.</source>
        <translation>%1 hat keine Frequenz.</translation>
    </message>
    <message>
        <source>%1: %2 MHz%3</source>
        <translation>%1: %2 MHz%3</translation>
    </message>
    <message>
        <source>&amp;Receive only</source>
        <translation>Nu&amp;r Empfang</translation>
    </message>
    <message>
        <source>&amp;Receive only, as the service&apos;s rule has it</source>
        <translation>Nu&amp;r Empfang, wie es die Regel des Funkdienstes will</translation>
    </message>
    <message>
        <source>Transmit on the &amp;input, %1 MHz</source>
        <translation>Auf dem E&amp;ingang senden, %1 MHz</translation>
    </message>
    <message>
        <source>The service&apos;s rule keeps radios from transmitting here</source>
        <translation>Die Regel des Funkdienstes verbietet hier das Senden</translation>
    </message>
    <message>
        <source>The service&apos;s rule says where this channel transmits</source>
        <translation>Die Regel des Funkdienstes sagt, wo dieser Kanal sendet</translation>
    </message>
    <message>
        <source>Not set: %1.</source>
        <translation>Nicht gesetzt: %1.</translation>
    </message>
    <message>
        <source>Its repeater stands &amp;at this site</source>
        <translation>Sein Relais steht an diesem &amp;Standort</translation>
    </message>
    <message>
        <source>Sets %1 channels at once. A field shown as %2 differs between them, and each keeps its own unless you set it.</source>
        <translation>Setzt %1 Kanäle auf einmal. Ein als %2 gezeigtes Feld unterscheidet sich zwischen ihnen, und jeder behält seinen Wert, wenn Sie es nicht setzen.</translation>
    </message>
    <message>
        <source>Without it, the channel is received only: the plan does not hold the input</source>
        <translation>Ohne dies wird der Kanal nur empfangen: der Plan enthält den Eingang nicht</translation>
    </message>
    <message>
        <source>For the intermodulation check: a repeater&apos;s channel transmits here on its input, where the handhelds transmit, and on its output only where the repeater stands here</source>
        <translation>Für die Intermodulationsprüfung: der Kanal eines Relais sendet hier auf seinem Eingang, wo die Handfunkgeräte senden, und auf seinem Ausgang nur, wo das Relais hier steht</translation>
    </message>
</context>
<context>
    <name>ChannelPlan</name>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>below %1 MHz</source>
        <translation>unter %1 MHz</translation>
    </message>
    <message>
        <source>above %1 MHz</source>
        <translation>über %1 MHz</translation>
    </message>
</context>
<context>
    <name>ChannelTableModel</name>
    <message>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>no service</source>
        <translation>kein Funkdienst</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>nur Empfang</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>and %1 more lines</source>
        <translation>und %1 weitere Zeilen</translation>
    </message>
    <message>
        <source>Kept from the companion file, not applied: %1. Edit &gt; Take Back Kept Settings applies it; Let Go of Kept Settings drops it.</source>
        <translation>Aus der Begleitdatei behalten, nicht angewendet: %1. Bearbeiten &gt; Behaltene Einstellungen zurücknehmen wendet sie an; Behaltene Einstellungen verwerfen lässt sie fallen.</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <source>named %1</source>
        <translation>Name %1</translation>
    </message>
</context>
<context>
    <name>ChirpCsv</name>
    <message>
        <source>%1 is not a CHIRP CSV file: it has no %2 column</source>
        <translation>%1 ist keine CHIRP-CSV-Datei: sie hat keine Spalte %2</translation>
    </message>
    <message>
        <source>%1, line %2: the row is longer than the %3 MiB that are read of a row, and its %4 and %5 lie past them</source>
        <translation>%1, Zeile %2: die Zeile ist länger als die %3 MiB, die von einer Zeile gelesen werden, und ihre Felder %4 und %5 liegen dahinter</translation>
    </message>
    <message>
        <source>transmitting: received only, beside a channel not to transmit on</source>
        <translation>Senden: nur Empfang, neben einem Kanal, auf dem nicht gesendet wird</translation>
    </message>
    <message>
        <source>transmitting: received only, as %1 is</source>
        <translation>Senden: nur Empfang, wie %1</translation>
    </message>
    <message>
        <source>past channel 27</source>
        <translation>nach Kanal 27</translation>
    </message>
    <message>
        <source>%1 is not a CHIRP CSV file: it has no header</source>
        <translation>%1 ist keine CHIRP-CSV-Datei: sie hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>A channel field names a column CHIRP&apos;s CSV has not</source>
        <translation>Ein Kanalfeld nennt eine Spalte, die CHIRPs CSV nicht hat</translation>
    </message>
    <message>
        <source>%1 is centred on %2 MHz, which no tuning step of CHIRP&apos;s (%3 kHz) reaches</source>
        <translation>%1 liegt auf %2 MHz, das kein Abstimmschritt von CHIRP (%3 kHz) erreicht</translation>
    </message>
    <message>
        <source>no tuning step of CHIRP&apos;s (%1 kHz) reaches %2 MHz</source>
        <translation>kein Abstimmschritt von CHIRP (%1 kHz) erreicht %2 MHz</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is not a number</source>
        <translation>Frequenz „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>keine Frequenz</translation>
    </message>
    <message>
        <source>frequency %1 MHz outside %2</source>
        <translation>Frequenz %1 MHz außerhalb %2</translation>
    </message>
    <message>
        <source>frequency %1 has more than six decimals</source>
        <translation>Frequenz %1 hat mehr als sechs Dezimalstellen</translation>
    </message>
    <message>
        <source>Location &quot;%1&quot; is not a whole number from 0 to 2147483647</source>
        <translation>Location „%1“ ist keine ganze Zahl von 0 bis 2147483647</translation>
    </message>
    <message>
        <source>duplex &quot;%1&quot; is not one CHIRP knows (a decimal comma?)</source>
        <translation>Duplex „%1“ kennt CHIRP nicht (ein Dezimalkomma?)</translation>
    </message>
    <message>
        <source>receive only (duplex off): a channel of the plan transmits on its frequency</source>
        <translation>nur Empfang (Duplex off): ein Kanal des Plans sendet auf seiner Frequenz</translation>
    </message>
    <message>
        <source>transmits on another frequency (duplex %1) than its service&apos;s rule lets it, or by an offset that is no frequency</source>
        <translation>sendet auf einer anderen Frequenz (Duplex %1), als die Regel seines Funkdienstes erlaubt, oder mit einer Ablage, die keine Frequenz ist</translation>
    </message>
    <message>
        <source>the row has %1 fields, more than its header (a decimal comma?)</source>
        <translation>die Zeile hat %1 Felder, mehr als ihre Kopfzeile (ein Dezimalkomma?)</translation>
    </message>
    <message>
        <source>with a frequency that is not a number</source>
        <translation>mit einer Frequenz, die keine Zahl ist</translation>
    </message>
    <message>
        <source>without a frequency</source>
        <translation>ohne Frequenz</translation>
    </message>
    <message>
        <source>with a frequency outside </source>
        <translation>mit einer Frequenz außerhalb </translation>
    </message>
    <message>
        <source>with a frequency of more than six decimals</source>
        <translation>mit einer Frequenz mit mehr als sechs Dezimalstellen</translation>
    </message>
    <message>
        <source>with a Location that is not a whole number from 0 to 2147483647</source>
        <translation>mit einer Location, die keine ganze Zahl von 0 bis 2147483647 ist</translation>
    </message>
    <message>
        <source>with a duplex CHIRP does not know (a decimal comma?)</source>
        <translation>mit einem Duplex, den CHIRP nicht kennt (ein Dezimalkomma?)</translation>
    </message>
    <message>
        <source>receive only (duplex off)</source>
        <translation>nur Empfang (Duplex off)</translation>
    </message>
    <message>
        <source>with duplex %1, transmitting elsewhere than a rule or their offset lets them</source>
        <translation>mit Duplex %1, sendend anderswo, als eine Regel oder ihre Ablage erlaubt</translation>
    </message>
    <message>
        <source>with more fields than the header (a decimal comma?)</source>
        <translation>mit mehr Feldern als die Kopfzeile (ein Dezimalkomma?)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; kept as &quot;%3&quot;</source>
        <translation>%1 „%2“ behalten als „%3“</translation>
    </message>
    <message>
        <source>transmitting on %1 MHz, where a rule keeps radios from transmitting: received only</source>
        <translation>Senden auf %1 MHz, wo eine Regel das Senden verbietet: nur Empfang</translation>
    </message>
</context>
<context>
    <name>CleanFrequencyDialog</name>
    <message>
        <source>%1 critical %2</source>
        <translation>%1 kritische %2</translation>
    </message>
    <message>
        <source>%1 %2 too close</source>
        <translation>%1 %2 zu nah</translation>
    </message>
    <message>
        <source>adds </source>
        <translation>fügt hinzu: </translation>
    </message>
    <message>
        <source>Suggest a Clean Frequency for %1</source>
        <translation>Saubere Frequenz für %1 vorschlagen</translation>
    </message>
    <message>
        <source>&amp;Service:</source>
        <translation>&amp;Funkdienst:</translation>
    </message>
    <message>
        <source>Frequencies, cleanest first</source>
        <translation>Frequenzen, die saubersten zuerst</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>In this plan</source>
        <translation>In diesem Plan</translation>
    </message>
    <message>
        <source>&amp;Put In</source>
        <translation>&amp;Einsetzen</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>sauber</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Import CHIRP CSV...</source>
        <translation>CHIRP-CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>Import Spectrum Sc&amp;an...</source>
        <translation>Spektrum-Sc&amp;an importieren...</translation>
    </message>
    <message>
        <source>&amp;Print Channel Card...</source>
        <translation>Kanalkarte dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Coordi&amp;nation Report...</source>
        <translation>Koordi&amp;nationsbericht...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Pac&amp;k</source>
        <translation>&amp;Komprimieren</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Na&amp;ch unten</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Alles löschen</translation>
    </message>
    <message>
        <source>&amp;Insert Line</source>
        <translation>Zeile &amp;einfügen</translation>
    </message>
    <message>
        <source>D&amp;elete Line</source>
        <translation>Zeile &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;USA Standard</source>
        <translation>&amp;USA-Standard</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aussc&amp;hneiden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Ko&amp;pieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>C&amp;hannel Settings...</source>
        <translation>Kanaleinstellu&amp;ngen...</translation>
    </message>
    <message>
        <source>Take &amp;Back Kept Settings</source>
        <translation>Behaltene Einstellungen &amp;zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Let Go of Kept Settings</source>
        <translation>Behaltene Einstellungen &amp;verwerfen</translation>
    </message>
    <message>
        <source>Su&amp;ggest a Clean Frequency...</source>
        <translation>Saubere Frequenz vorschla&amp;gen...</translation>
    </message>
    <message>
        <source>Other Trans&amp;mitters at the Site...</source>
        <translation>Andere Sen&amp;der am Standort...</translation>
    </message>
    <message>
        <source>&amp;Add a Plan&apos;s Radios to the Site...</source>
        <translation>&amp;Funkgeräte eines Plans zum Standort hinzufügen...</translation>
    </message>
    <message>
        <source>Add Fre&amp;quencies to the Site...</source>
        <translation>Fre&amp;quenzen zum Standort hinzufügen...</translation>
    </message>
    <message>
        <source>by &amp;Frequency</source>
        <translation>nach &amp;Frequenz</translation>
    </message>
    <message>
        <source>by &amp;Name</source>
        <translation>nach &amp;Name</translation>
    </message>
    <message>
        <source>by &amp;Service</source>
        <translation>nach Funk&amp;dienst</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>Eins&amp;tellungen...</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;Export CHIRP CSV...</source>
        <translation>CHIRP-CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export R&amp;T Systems CSV...</source>
        <translation>R&amp;T-Systems-CSV exportieren...</translation>
    </message>
    <message>
        <source>Export An&amp;ytone CSV...</source>
        <translation>An&amp;ytone-CSV exportieren...</translation>
    </message>
    <message>
        <source>Export Open&amp;GD77 CSV...</source>
        <translation>Open&amp;GD77-CSV exportieren...</translation>
    </message>
    <message>
        <source>Export Channel Card as P&amp;DF...</source>
        <translation>Kanalkarte als P&amp;DF exportieren...</translation>
    </message>
    <message>
        <source>Export Site &amp;Frequencies...</source>
        <translation>Standort&amp;frequenzen exportieren...</translation>
    </message>
    <message>
        <source>Export Site as WS&amp;M CSV...</source>
        <translation>Standort als WS&amp;M-CSV exportieren...</translation>
    </message>
    <message>
        <source>&amp;About Quarn Radio Channel</source>
        <translation>&amp;Über Quarn Radio Channel</translation>
    </message>
</context>
<context>
    <name>CompanionFile</name>
    <message>
        <source>they name no channel</source>
        <translation>sie nennen keinen Kanal</translation>
    </message>
    <message>
        <source>their frequency is not a number</source>
        <translation>ihre Frequenz ist keine Zahl</translation>
    </message>
    <message>
        <source>they hold what is no setting of a channel</source>
        <translation>sie enthalten etwas, das keine Einstellung eines Kanals ist</translation>
    </message>
    <message>
        <source>a setting&apos;s value cannot be held</source>
        <translation>der Wert einer Einstellung kann nicht gehalten werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no channel</source>
        <translation>„%1“ nennt keinen Kanal</translation>
    </message>
    <message>
        <source>its frequency &quot;%1&quot; is not a number</source>
        <translation>ihre Frequenz „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting, or a second one of its name</source>
        <translation>„%1“ ist keine Einstellung oder eine zweite dieses Namens</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of a channel</source>
        <translation>„%1“ ist keine Einstellung eines Kanals</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, more than such a file holds</source>
        <translation>sie ist größer als %1 KiB, mehr als eine solche Datei enthält</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>sie ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>The channels&apos; names and settings in %1 are not read: %2</source>
        <translation>Die Namen und Einstellungen der Kanäle in %1 werden nicht gelesen: %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1, line %2 is not applied: %3</source>
        <translation>%1, Zeile %2 wird nicht angewendet: %3</translation>
    </message>
    <message>
        <source>they are longer than %1 characters</source>
        <translation>sie sind länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>sie ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>they are no carrier of the site</source>
        <translation>sie sind kein Träger des Standorts</translation>
    </message>
    <message>
        <source>it is no carrier of the site: a group, a frequency in MHz and a name</source>
        <translation>sie ist kein Träger des Standorts: eine Gruppe, eine Frequenz in MHz und ein Name</translation>
    </message>
    <message>
        <source>they hold no setting a channel uses</source>
        <translation>sie enthalten keine Einstellung, die ein Kanal nutzt</translation>
    </message>
    <message>
        <source>it holds no setting a channel uses</source>
        <translation>sie enthält keine Einstellung, die ein Kanal nutzt</translation>
    </message>
    <message>
        <source>their channel has a line before them</source>
        <translation>ihr Kanal hat eine Zeile vor ihnen</translation>
    </message>
    <message>
        <source>%1 has a line before it</source>
        <translation>%1 hat eine Zeile davor</translation>
    </message>
    <message>
        <source>they belong to a frequency their channel no longer has (the list file was edited elsewhere)</source>
        <translation>sie gehören zu einer Frequenz, die ihr Kanal nicht mehr hat (die Listendatei wurde anderswo bearbeitet)</translation>
    </message>
    <message>
        <source>it belongs to %1 on %2 MHz, and the list file has %3 there (the list file was edited elsewhere)</source>
        <translation>sie gehört zu %1 auf %2 MHz, und die Listendatei hat dort %3 (die Listendatei wurde anderswo bearbeitet)</translation>
    </message>
    <message>
        <source>%1: %2 more lines are not applied, as %3</source>
        <translation>%1: %2 weitere Zeilen werden nicht angewendet, da %3</translation>
    </message>
    <message>
        <source>%1: the %2 lines not applied are kept, and saved with the plan; the channels they were for are marked</source>
        <translation>%1: die %2 nicht angewendeten Zeilen werden behalten und mit dem Plan gespeichert; ihre Kanäle sind markiert</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>Channels that differ</source>
        <translation>Abweichende Kanäle</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>only in this plan</source>
        <translation>nur in diesem Plan</translation>
    </message>
    <message>
        <source>only in %1</source>
        <translation>nur in %1</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 Unterschied</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 Unterschiede</translation>
    </message>
    <message>
        <source>&amp;Take Checked</source>
        <translation>Markierte ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>%1 %2 between %3 and %4</source>
        <translation>%1 %2 zwischen %3 und %4</translation>
    </message>
    <message>
        <source>channel differs</source>
        <translation>Kanal weicht ab</translation>
    </message>
    <message>
        <source>channels differ</source>
        <translation>Kanäle weichen ab</translation>
    </message>
    <message>
        <source>Print Comparison</source>
        <translation>Vergleich drucken</translation>
    </message>
    <message>
        <source>To keep the comparison as a file, use Export CSV.</source>
        <translation>Um den Vergleich als Datei zu behalten, nutzen Sie „CSV exportieren“.</translation>
    </message>
    <message>
        <source>. Check the channels to take from %1: each takes its frequency and settings from there.</source>
        <translation>. Haken Sie die Kanäle an, die aus %1 übernommen werden: jeder übernimmt seine Frequenz und Einstellungen von dort.</translation>
    </message>
</context>
<context>
    <name>Confirm</name>
    <message>
        <source>Save changes to the channel plan before closing?</source>
        <translation>Änderungen am Kanalplan vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving</source>
        <translation>Schließen &amp;ohne Speichern</translation>
    </message>
</context>
<context>
    <name>CoordinationDialog</name>
    <message>
        <source>Coordination Report: %1</source>
        <translation>Koordinationsbericht: %1</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>too close</source>
        <translation>zu nah</translation>
    </message>
    <message>
        <source>occupied</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>PDF &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export Coordination Report as PDF</source>
        <translation>Koordinationsbericht als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Print Coordination Report</source>
        <translation>Koordinationsbericht drucken</translation>
    </message>
    <message>
        <source>To keep the report as a file, use Export PDF.</source>
        <translation>Um den Bericht als Datei zu behalten, nutzen Sie „PDF exportieren“.</translation>
    </message>
</context>
<context>
    <name>CoordinationLine</name>
    <message>
        <source>Intermodulation: %1 critical, %2 %3</source>
        <translation>Intermodulation: %1 kritisch, %2 %3</translation>
    </message>
    <message>
        <source>, %1 too close</source>
        <translation>, %1 zu nah</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>Warnungen</translation>
    </message>
</context>
<context>
    <name>CoordinationReport</name>
    <message>
        <source>Score %1 of 100: %2 critical %3, %4 %5, %6 %7 too close</source>
        <translation>Wertung %1 von 100: %2 kritische %3, %4 %5, %6 %7 zu nah</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Channel hit</source>
        <translation>Getroffener Kanal</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Lands on</source>
        <translation>Fällt auf</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordnung</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>The check assumes the plan&apos;s radios transmit at once at one place: third-order (2A-B, A+B-C) and fifth-order (3A-2B) products, second-order ones where the plan spans more than an octave; a product within half a channel&apos;s width is critical, within its width a warning.</source>
        <translation>Die Prüfung nimmt an, dass die Funkgeräte des Plans gleichzeitig an einem Ort senden: Produkte dritter (2A-B, A+B-C) und fünfter Ordnung (3A-2B), zweiter Ordnung, wo der Plan mehr als eine Oktave umfasst; ein Produkt innerhalb einer halben Kanalbreite ist kritisch, innerhalb einer Kanalbreite eine Warnung.</translation>
    </message>
    <message>
        <source>The plan holds no channel</source>
        <translation>Der Plan enthält keinen Kanal</translation>
    </message>
    <message>
        <source>Coordination report: %1</source>
        <translation>Koordinationsbericht: %1</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Channels on occupied spectrum</source>
        <translation>Kanäle auf belegtem Spektrum</translation>
    </message>
    <message>
        <source>Transmitters too close</source>
        <translation>Sender zu nah beieinander</translation>
    </message>
</context>
<context>
    <name>CsvRecords</name>
    <message>
        <source>%1 is UTF-16 text, which the import does not read: save it as UTF-8, as CHIRP writes its CSV files</source>
        <translation>%1 ist UTF-16-Text, den der Import nicht liest: speichern Sie ihn als UTF-8, wie CHIRP seine CSV-Dateien schreibt</translation>
    </message>
    <message>
        <source>%1, line %2: a quoted field is never closed</source>
        <translation>%1, Zeile %2: ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
</context>
<context>
    <name>CsvText</name>
    <message>
        <source>%1, line %2: the row has %3 fields, fewer than its header</source>
        <translation>%1, Zeile %2: die Zeile hat %3 Felder, weniger als ihre Kopfzeile</translation>
    </message>
</context>
<context>
    <name>DirectoryRows</name>
    <message>
        <source>a %1 channel: the plan holds analog FM and AM channels</source>
        <translation>ein %1-Kanal: der Plan enthält analoge FM- und AM-Kanäle</translation>
    </message>
    <message>
        <source>a repeater without FM (analog)%1: the plan holds analog channels</source>
        <translation>ein Relais ohne FM (analog)%1: der Plan enthält analoge Kanäle</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Copied %1 channels</source>
        <translation>%1 Kanäle kopiert</translation>
    </message>
    <message>
        <source>Cut %1 channels</source>
        <translation>%1 Kanäle ausgeschnitten</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no text</source>
        <translation>Nichts einzufügen: die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <source>Undone: </source>
        <translation>Rückgängig gemacht: </translation>
    </message>
    <message>
        <source>Redone: </source>
        <translation>Wiederholt: </translation>
    </message>
    <message>
        <source>Clean Frequency for %1</source>
        <translation>Saubere Frequenz für %1</translation>
    </message>
    <message>
        <source>%1 is %2, %3 MHz</source>
        <translation>%1 ist %2, %3 MHz</translation>
    </message>
    <message>
        <source>Fill with </source>
        <translation>Füllen mit </translation>
    </message>
    <message>
        <source>Filled %1 %2channels with %3 (%4): %5 of its channels may transmit</source>
        <translation>%1 %2Kanäle mit %3 gefüllt (%4): %5 seiner Kanäle dürfen senden</translation>
    </message>
    <message>
        <source>%1 of its %2 are</source>
        <translation>%1 seiner %2 sind</translation>
    </message>
    <message>
        <source>found %1 of its %2</source>
        <translation>%1 seiner %2 gefunden</translation>
    </message>
    <message>
        <source>Filled %1 channels with %2</source>
        <translation>%1 Kanäle mit %2 gefüllt</translation>
    </message>
    <message>
        <source>Sort %1 channels by </source>
        <translation>%1 Kanäle sortieren nach </translation>
    </message>
    <message>
        <source>Sort by </source>
        <translation>Sortieren nach </translation>
    </message>
    <message>
        <source>: already in that order</source>
        <translation>: schon in dieser Reihenfolge</translation>
    </message>
    <message>
        <source>Channel Settings of </source>
        <translation>Kanaleinstellungen von </translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>each channel&apos;s</source>
        <translation>die jedes Kanals</translation>
    </message>
    <message>
        <source>Channel Settings of %1 channels</source>
        <translation>Kanaleinstellungen von %1 Kanälen</translation>
    </message>
    <message>
        <source>%1 has no kept settings</source>
        <translation>%1 hat keine behaltenen Einstellungen</translation>
    </message>
    <message>
        <source>Take Back Kept Settings</source>
        <translation>Behaltene Einstellungen zurücknehmen</translation>
    </message>
    <message>
        <source>Take Back Kept Settings of </source>
        <translation>Behaltene Einstellungen zurücknehmen von </translation>
    </message>
    <message>
        <source>Let Go of Kept Settings of </source>
        <translation>Behaltene Einstellungen verwerfen von </translation>
    </message>
    <message>
        <source>Pasted %1 channels from %2</source>
        <translation>%1 Kanäle eingefügt ab %2</translation>
    </message>
    <message>
        <source>; %1 cut to %2 characters (see the Log)</source>
        <translation>; %1 auf %2 Zeichen gekürzt (siehe Protokoll)</translation>
    </message>
    <message>
        <source>1 frequency</source>
        <translation>1 Frequenz</translation>
    </message>
    <message>
        <source>%1 frequencies</source>
        <translation>%1 Frequenzen</translation>
    </message>
    <message>
        <source>Replace the %1 entries of the channel plan with %2 channels of %3?</source>
        <translation>Die %1 Einträge des Kanalplans durch %2 Kanäle von %3 ersetzen?</translation>
    </message>
    <message>
        <source>Filled %1 clean channels with %2: %3 free of intermodulation together</source>
        <translation>%1 saubere Kanäle mit %2 gefüllt: %3 zusammen frei von Intermodulation</translation>
    </message>
    <message>
        <source>The kept line of %1 cannot be read as settings: %2. Let Go of Kept Settings drops it.</source>
        <translation>Die behaltene Zeile von %1 kann nicht als Einstellungen gelesen werden: %2. Behaltene Einstellungen verwerfen entfernt sie.</translation>
    </message>
    <message>
        <source>The frequency pasted into %1 was cut to %2 characters: no frequency needs more.</source>
        <translation>Die in %1 eingefügte Frequenz wurde auf %2 Zeichen gekürzt: keine Frequenz braucht mehr.</translation>
    </message>
    <message>
        <source>%1 of the %2 lines pasted lie past channel %3 and are not pasted, from &quot;%4&quot; on.</source>
        <translation>%1 der %2 eingefügten Zeilen liegen nach Kanal %3 und werden nicht eingefügt, ab „%4“.</translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>%1 Kanäle exportiert nach %2</translation>
    </message>
    <message>
        <source>The plan holds no channel</source>
        <translation>Der Plan enthält keinen Kanal</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>%1 ausgelassen</translation>
    </message>
    <message>
        <source>%1 without %2</source>
        <translation>%1 ohne %2</translation>
    </message>
    <message>
        <source>%1 CHIRP cannot read</source>
        <translation>%1, die CHIRP nicht lesen kann</translation>
    </message>
    <message>
        <source>No format named %1</source>
        <translation>Kein Format namens %1</translation>
    </message>
    <message>
        <source>Export %1 File</source>
        <translation>%1-Datei exportieren</translation>
    </message>
    <message>
        <source>%1 Files (*.%2)</source>
        <translation>%1-Dateien (*.%2)</translation>
    </message>
    <message>
        <source>Channel card saved to </source>
        <translation>Kanalkarte gespeichert in </translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: it only receives</source>
        <translation>%1 „%2“: er empfängt nur</translation>
    </message>
    <message>
        <source>%1, %2 to %3 MHz: a range kept out is no frequency</source>
        <translation>%1, %2 bis %3 MHz: ein freigehaltener Bereich ist keine Frequenz</translation>
    </message>
    <message>
        <source>Exported %1 frequencies to %2</source>
        <translation>%1 Frequenzen exportiert nach %2</translation>
    </message>
    <message>
        <source> (%1 left out)</source>
        <translation> (%1 ausgelassen)</translation>
    </message>
    <message>
        <source>Export Channel Card as PDF</source>
        <translation>Kanalkarte als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Frequency Lists (*.txt)</source>
        <translation>Frequenzlisten (*.txt)</translation>
    </message>
    <message>
        <source>WSM CSV Files (*.csv)</source>
        <translation>WSM-CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>No export named %1</source>
        <translation>Kein Export namens %1</translation>
    </message>
    <message>
        <source>Nothing exported: %1 can take none of the plan&apos;s channels, and %2 was not written</source>
        <translation>Nichts exportiert: %1 kann keinen der Kanäle des Plans aufnehmen, und %2 wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>Nothing exported: no radio transmits at the site, and %1 was not written</source>
        <translation>Nichts exportiert: kein Funkgerät sendet am Standort, und %1 wurde nicht geschrieben</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>its power</source>
        <translation>seine Leistung</translation>
    </message>
</context>
<context>
    <name>FileRequests</name>
    <message>
        <source>No format named %1</source>
        <translation>Kein Format namens %1</translation>
    </message>
    <message>
        <source>Frequency Files (*.cfg)</source>
        <translation>Frequenzdateien (*.cfg)</translation>
    </message>
    <message>
        <source>Text Files (*.txt, *.prn, *.csv)</source>
        <translation>Textdateien (*.txt, *.prn, *.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Open From Frequency List File</source>
        <translation>Aus Frequenzlistendatei öffnen</translation>
    </message>
    <message>
        <source>Save to Frequency List File</source>
        <translation>In Frequenzlistendatei speichern</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import CHIRP CSV File</source>
        <translation>CHIRP-CSV-Datei importieren</translation>
    </message>
    <message>
        <source>CHIRP CSV Files (%1)</source>
        <translation>CHIRP-CSV-Dateien (%1)</translation>
    </message>
    <message>
        <source>Frequency Files and CSV Files (%1)</source>
        <translation>Frequenz- und CSV-Dateien (%1)</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Add a Plan&apos;s Radios to the Site</source>
        <translation>Funkgeräte eines Plans zum Standort hinzufügen</translation>
    </message>
    <message>
        <source>Add Frequencies to the Site</source>
        <translation>Frequenzen zum Standort hinzufügen</translation>
    </message>
    <message>
        <source>Frequency Lists (*.txt *.csv)</source>
        <translation>Frequenzlisten (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>Vergleich exportieren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Import Spectrum Scan</source>
        <translation>Spektrum-Scan importieren</translation>
    </message>
    <message>
        <source>Spectrum Scans (*.csv)</source>
        <translation>Spektrum-Scans (*.csv)</translation>
    </message>
</context>
<context>
    <name>FreqList</name>
    <message>
        <source>channel outside 1-27</source>
        <translation>Kanal außerhalb 1-27</translation>
    </message>
    <message>
        <source>frequency outside </source>
        <translation>Frequenz außerhalb </translation>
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
Erstellt mit Qt %5, läuft mit Qt %6.
%7

%1 ist proprietäre Software von Quarn. Es nutzt die Qt-Bibliotheken unter der GNU Lesser General Public License Version 3 (LGPL-3.0); unter Windows wird es mit ihnen und mit der MinGW-w64-Laufzeit ausgeliefert (die GCC Runtime Library Exception, winpthreads unter der MIT-Lizenz). Ihre Lizenztexte und wo ihr Quellcode ist, stehen im Ordner licenses der Windows-Downloads und in der copyright-Datei des Pakets.

Einstellungsdatei: %8
Aktuelle Listendatei: %9</translation>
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
        <translation>Aufruf: Quarn_RadioChannel [Optionen] [Datei] [-- Datei]
%1 bereitet den Kanalplan eines UHF-Funkgeräts vor.

  Datei        eine zu öffnende Frequenzlistendatei oder eine CHIRP- oder RT-Systems-CSV,
               die über ihre Vorschau importiert wird
  --           alles danach ist ein Dateiname, auch einer, der mit einem
               Bindestrich beginnt
  -h, --help   zeigt diesen Text
  --version    zeigt die Version
Die anderen Optionen sind die von Qt (-platform, -style ...).
</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>All services</source>
        <translation>Alle Funkdienste</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Kein Funkdienst</translation>
    </message>
    <message>
        <source>Rows of %1. The checked rows become channels in Location order, up to %2%3; a row whose frequency a checked row has starts unchecked. Space checks or unchecks a row, Shift+Space or Shift+click every row from the last one checked or unchecked; Return imports.</source>
        <translation>Zeilen von %1. Die markierten Zeilen werden in der Reihenfolge ihrer Location zu Kanälen, bis zu %2%3; eine Zeile, deren Frequenz eine markierte Zeile schon hat, beginnt unmarkiert. Leertaste markiert eine Zeile oder hebt die Markierung auf, Umschalt+Leertaste oder Umschalt+Klick alle Zeilen seit der zuletzt geänderten; Eingabe importiert.</translation>
    </message>
    <message>
        <source> (added to the free channels, as many as there are)</source>
        <translation> (zu den freien Kanälen hinzugefügt, so viele es gibt)</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Zu importierende Zeilen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Funkdienst</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Not held by the plan</source>
        <translation>Vom Plan nicht gehalten</translation>
    </message>
    <message>
        <source>Cannot be taken</source>
        <translation>Nicht übernehmbar</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>The row at Location %1 cannot be taken: %2.</source>
        <translation>Die Zeile bei Location %1 kann nicht übernommen werden: %2.</translation>
    </message>
    <message>
        <source>Replace the plan</source>
        <translation>Den Plan ersetzen</translation>
    </message>
    <message>
        <source>Add to the free channels (%1 of them, from %2)</source>
        <translation>Zu den freien Kanälen hinzufügen (%1, ab %2)</translation>
    </message>
    <message>
        <source>&amp;Put the rows:</source>
        <translation>Zeilen &amp;übernehmen:</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>&amp;Alle markieren</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Keine markieren</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>The plan has %1 free channels: uncheck a row first.</source>
        <translation>Der Plan hat %1 freie Kanäle: heben Sie zuerst die Markierung einer Zeile auf.</translation>
    </message>
    <message>
        <source>The plan holds %1 channels: uncheck a row first.</source>
        <translation>Der Plan fasst %1 Kanäle: heben Sie zuerst die Markierung einer Zeile auf.</translation>
    </message>
    <message>
        <source>as Location %1</source>
        <translation>wie Location %1</translation>
    </message>
    <message>
        <source>in the plan already</source>
        <translation>schon im Plan</translation>
    </message>
    <message>
        <source>%1 of %2 rows checked</source>
        <translation>%1 von %2 Zeilen markiert</translation>
    </message>
    <message>
        <source>; %1 rows past the first %2 are not shown</source>
        <translation>; %1 Zeilen nach den ersten %2 werden nicht gezeigt</translation>
    </message>
    <message>
        <source> %1 unchecked rows have the frequency of a checked row.</source>
        <translation> %1 unmarkierte Zeilen haben die Frequenz einer markierten Zeile.</translation>
    </message>
    <message>
        <source> %1 unchecked rows have a frequency the plan has.</source>
        <translation> %1 unmarkierte Zeilen haben eine Frequenz, die der Plan hat.</translation>
    </message>
    <message>
        <source> %1 free channels.</source>
        <translation> %1 freie Kanäle.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>its encoding is not certain: its UTF-16 text ends in half a character</source>
        <translation>ihre Kodierung ist nicht sicher: ihr UTF-16-Text endet mit einem halben Zeichen</translation>
    </message>
    <message>
        <source>its encoding is not certain: its UTF-16 text holds a half of a character (a lone surrogate)</source>
        <translation>ihre Kodierung ist nicht sicher: ihr UTF-16-Text enthält ein halbes Zeichen (ein einzelnes Surrogat)</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, more than a settings file holds</source>
        <translation>sie ist größer als %1 KiB, mehr als eine Einstellungsdatei enthält</translation>
    </message>
    <message>
        <source>its encoding is not certain: it holds NUL bytes, as UTF-16 text without a byte-order mark does</source>
        <translation>ihre Kodierung ist nicht sicher: sie enthält NUL-Bytes, wie UTF-16-Text ohne Byte-Order-Mark</translation>
    </message>
    <message>
        <source>%1 is not a lock file (a folder, a pipe or a device); remove it</source>
        <translation>%1 ist keine Sperrdatei (ein Ordner, eine Pipe oder ein Gerät); entfernen Sie sie</translation>
    </message>
    <message>
        <source>%1 is held by %2 (process %3 on %4); when that program no longer runs there, remove the lock file</source>
        <translation>%1 wird von %2 gehalten (Prozess %3 auf %4); wenn dieses Programm dort nicht mehr läuft, entfernen Sie die Sperrdatei</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>einem Programm</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>diesem Rechner</translation>
    </message>
    <message>
        <source>What a settings write may have left is left as it is: </source>
        <translation>Was ein Schreiben der Einstellungen hinterlassen haben mag, bleibt, wie es ist: </translation>
    </message>
    <message>
        <source>with the program&apos;s settings it would be larger than %1 KiB, more than a settings file holds</source>
        <translation>mit den Einstellungen des Programms wäre sie größer als %1 KiB, mehr als eine Einstellungsdatei enthält</translation>
    </message>
</context>
<context>
    <name>Intermod</name>
    <message>
        <source>second order</source>
        <translation>zweiter Ordnung</translation>
    </message>
    <message>
        <source>third order</source>
        <translation>dritter Ordnung</translation>
    </message>
    <message>
        <source>fifth order</source>
        <translation>fünfter Ordnung</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>kritisch</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>another transmitter</source>
        <translation>ein anderer Sender</translation>
    </message>
    <message>
        <source>hit by %1 = %2 MHz, %3, %4 away</source>
        <translation>getroffen von %1 = %2 MHz, %3, %4 entfernt</translation>
    </message>
    <message>
        <source>%1 transmits %2 from %3, closer than a channel&apos;s width</source>
        <translation>%1 sendet %2 neben %3, näher als eine Kanalbreite</translation>
    </message>
</context>
<context>
    <name>OpenGd77Csv</name>
    <message>
        <source>OpenGD77&apos;s analog channels are FM or narrow FM, not %1</source>
        <translation>Die analogen Kanäle von OpenGD77 sind FM oder Schmalband-FM, nicht %1</translation>
    </message>
    <message>
        <source>OpenGD77 has no columns for its tone %1 (a reverse tone squelch)</source>
        <translation>OpenGD77 hat keine Spalten für seinen Ton %1 (einen umgekehrten Tonsquelch)</translation>
    </message>
    <message>
        <source>OpenGD77 keeps a frequency to 10 Hz, five decimals of MHz</source>
        <translation>OpenGD77 hält eine Frequenz auf 10 Hz genau, fünf Dezimalstellen in MHz</translation>
    </message>
    <message>
        <source>its priority scanning (OpenGD77 skips a channel or not)</source>
        <translation>sein Vorrang-Suchlauf (OpenGD77 überspringt einen Kanal oder nicht)</translation>
    </message>
    <message>
        <source>its comment (OpenGD77 has no column for one)</source>
        <translation>sein Kommentar (OpenGD77 hat keine Spalte dafür)</translation>
    </message>
    <message>
        <source>a digital (DMR) channel: the plan holds analog channels</source>
        <translation>ein digitaler Kanal (DMR): der Plan enthält analoge Kanäle</translation>
    </message>
    <message>
        <source>its power %1 (Master is written: OpenGD77 names its own levels)</source>
        <translation>seine Leistung %1 (Master wird geschrieben: OpenGD77 benennt seine eigenen Stufen)</translation>
    </message>
    <message>
        <source>power, priority or comment</source>
        <translation>Leistung, Vorrang oder Kommentar</translation>
    </message>
</context>
<context>
    <name>PlanChecks</name>
    <message>
        <source>: Pack and Save will drop this entry</source>
        <translation>: Komprimieren und Speichern verwerfen diesen Eintrag</translation>
    </message>
    <message>
        <source> holds the same frequency</source>
        <translation> hat dieselbe Frequenz</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; und %1 weitere</translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>Comparison cancelled: </source>
        <translation>Vergleich abgebrochen: </translation>
    </message>
    <message>
        <source>Compared with %1: the same channels</source>
        <translation>Mit %1 verglichen: dieselben Kanäle</translation>
    </message>
    <message>
        <source>Took %1 from %2: &quot;%3&quot;</source>
        <translation>%1 aus %2 übernommen: „%3“</translation>
    </message>
    <message>
        <source>Took %1 from %2</source>
        <translation>%1 aus %2 übernommen</translation>
    </message>
    <message>
        <source>Read frequencies from </source>
        <translation>Frequenzen lesen aus </translation>
    </message>
    <message>
        <source>Reading %1 cancelled at line %2: nothing changed</source>
        <translation>Lesen von %1 bei Zeile %2 abgebrochen: nichts geändert</translation>
    </message>
    <message>
        <source>Reading cancelled: </source>
        <translation>Lesen abgebrochen: </translation>
    </message>
    <message>
        <source>Frequencies read from file </source>
        <translation>Frequenzen gelesen aus Datei </translation>
    </message>
    <message>
        <source>Read the channels&apos; names and settings from </source>
        <translation>Namen und Einstellungen der Kanäle gelesen aus </translation>
    </message>
    <message>
        <source>Save frequencies to </source>
        <translation>Frequenzen speichern in </translation>
    </message>
    <message>
        <source>Saving %1 failed: it and %2 are as they were</source>
        <translation>Speichern von %1 fehlgeschlagen: es und %2 sind, wie sie waren</translation>
    </message>
    <message>
        <source>Saving %1 failed, and %2 could not be put back: it holds the new plan, the other file the old one</source>
        <translation>Speichern von %1 fehlgeschlagen, und %2 ließ sich nicht zurücksetzen: sie enthält den neuen Plan, die andere Datei den alten</translation>
    </message>
    <message>
        <source>%1 was not the program&apos;s to replace: it is kept as %2</source>
        <translation>%1 durfte das Programm nicht ersetzen: sie bleibt als %2 erhalten</translation>
    </message>
    <message>
        <source>%1 lines kept from %2 when it was read no longer fit in it (%3 KiB at most) and are not written</source>
        <translation>%1 beim Lesen aus %2 behaltene Zeilen passen nicht mehr hinein (höchstens %3 KiB) und werden nicht geschrieben</translation>
    </message>
    <message>
        <source>%1 %2 written as %3: the list file holds four decimals</source>
        <translation>%1 %2 als %3 geschrieben: die Listendatei hält vier Nachkommastellen</translation>
    </message>
    <message>
        <source>Frequency list saved to </source>
        <translation>Frequenzliste gespeichert in </translation>
    </message>
    <message>
        <source>Read the list file %1 at start</source>
        <translation>Listendatei %1 beim Start gelesen</translation>
    </message>
    <message>
        <source>The list file %1 is not there: the USA Standard list is shown</source>
        <translation>Die Listendatei %1 fehlt: die USA-Standard-Liste wird gezeigt</translation>
    </message>
    <message>
        <source>The plan of %1 that was not saved is back, unsaved</source>
        <translation>Der nicht gespeicherte Plan von %1 ist zurück, ungespeichert</translation>
    </message>
    <message>
        <source>Recovered the unsaved plan of </source>
        <translation>Ungespeicherten Plan wiederhergestellt von </translation>
    </message>
    <message>
        <source>Drop one file at a time</source>
        <translation>Bitte eine Datei nach der anderen ablegen</translation>
    </message>
    <message>
        <source>Only a file on this computer can be opened: </source>
        <translation>Nur eine Datei auf diesem Rechner lässt sich öffnen: </translation>
    </message>
    <message>
        <source>A folder cannot be opened: </source>
        <translation>Ein Ordner lässt sich nicht öffnen: </translation>
    </message>
    <message>
        <source>Export left out </source>
        <translation>Beim Export ausgelassen: </translation>
    </message>
    <message>
        <source>Reading failed: </source>
        <translation>Lesen fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Import of %1: the file has no rows, only its header: nothing changed</source>
        <translation>Import von %1: die Datei hat keine Zeilen, nur ihre Kopfzeile: nichts geändert</translation>
    </message>
    <message>
        <source>No rows to import in </source>
        <translation>Keine Zeilen zu importieren in </translation>
    </message>
    <message>
        <source>Import of %1 cancelled: nothing changed</source>
        <translation>Import von %1 abgebrochen: nichts geändert</translation>
    </message>
    <message>
        <source>Import cancelled: </source>
        <translation>Import abgebrochen: </translation>
    </message>
    <message>
        <source>Imported %1 %2 from %3 (%4 left out)</source>
        <translation>%1 %2 importiert aus %3 (%4 ausgelassen)</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Kein Drucker eingerichtet</translation>
    </message>
    <message>
        <source>Channel card printed</source>
        <translation>Kanalkarte gedruckt</translation>
    </message>
    <message>
        <source>Pack removed %1 &quot;%2&quot;: %3</source>
        <translation>Komprimieren entfernte %1 „%2“: %3</translation>
    </message>
    <message>
        <source>The site: </source>
        <translation>Der Standort: </translation>
    </message>
    <message>
        <source>Nothing added to the site: </source>
        <translation>Nichts zum Standort hinzugefügt: </translation>
    </message>
    <message>
        <source>Added to the site: the %1 transmitters of %2</source>
        <translation>Zum Standort hinzugefügt: die %1 Sender von %2</translation>
    </message>
    <message>
        <source>%1, %2: not added to the site</source>
        <translation>%1, %2: nicht zum Standort hinzugefügt</translation>
    </message>
    <message>
        <source>Nothing added to the site: %1 holds no frequency%2</source>
        <translation>Nichts zum Standort hinzugefügt: %1 enthält keine Frequenz%2</translation>
    </message>
    <message>
        <source>Added to the site: %1 frequencies of %2</source>
        <translation>Zum Standort hinzugefügt: %1 Frequenzen von %2</translation>
    </message>
    <message>
        <source>%1: %2 lines hold no levels of a scan and are left out, the first line %3</source>
        <translation>%1: %2 Zeilen enthalten keine Pegel eines Scans und werden ausgelassen, die erste Zeile %3</translation>
    </message>
    <message>
        <source>Scan not taken: </source>
        <translation>Scan nicht übernommen: </translation>
    </message>
    <message>
        <source>Compare With %1: Choose Rows</source>
        <translation>Vergleich mit %1: Zeilen wählen</translation>
    </message>
    <message>
        <source>The plan and %1 hold the same channels</source>
        <translation>Der Plan und %1 enthalten dieselben Kanäle</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Compared with %1: %2 %3 differ</source>
        <translation>Mit %1 verglichen: %2 %3 weichen ab</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>Take %1 from %2</source>
        <translation>%1 aus %2 übernehmen</translation>
    </message>
    <message>
        <source>Reading %1 failed at line %2: nothing changed</source>
        <translation>Lesen von %1 bei Zeile %2 fehlgeschlagen: nichts geändert</translation>
    </message>
    <message>
        <source>Reading %1 failed: nothing changed</source>
        <translation>Lesen von %1 fehlgeschlagen: nichts geändert</translation>
    </message>
    <message>
        <source>Recover Unsaved Plan</source>
        <translation>Ungespeicherten Plan wiederherstellen</translation>
    </message>
    <message>
        <source>.

Left out:
</source>
        <translation>.

Ausgelassen:
</translation>
    </message>
    <message>
        <source>Import %1: Choose Rows</source>
        <translation>Import %1: Zeilen wählen</translation>
    </message>
    <message>
        <source>Import into Free Channels</source>
        <translation>In freie Kanäle importieren</translation>
    </message>
    <message>
        <source>Print Channel Card</source>
        <translation>Kanalkarte drucken</translation>
    </message>
    <message>
        <source>Nothing added to the site: no channel of %1 transmits</source>
        <translation>Nichts zum Standort hinzugefügt: kein Kanal von %1 sendet</translation>
    </message>
    <message>
        <source> (%1 lines not read: see the log)</source>
        <translation> (%1 Zeilen nicht gelesen: siehe Protokoll)</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>%1 is not a frequency list file. Replace it with the channel plan?</source>
        <translation>%1 ist keine Frequenzlistendatei. Durch den Kanalplan ersetzen?</translation>
    </message>
    <message>
        <source>%1 already exists, and the plan shown is not from it. Replace it with the channel plan?</source>
        <translation>%1 existiert schon, und der gezeigte Plan stammt nicht daraus. Durch den Kanalplan ersetzen?</translation>
    </message>
    <message>
        <source>%1 was not written by this program. Keep it as %2 and save the channels&apos; names and settings in its place?</source>
        <translation>%1 wurde nicht von diesem Programm geschrieben. Als %2 behalten und die Namen und Einstellungen der Kanäle an seiner Stelle speichern?</translation>
    </message>
    <message>
        <source>No printer is installed. To keep the card as a file, use File &gt; Export Channel Card as PDF.</source>
        <translation>Kein Drucker ist installiert. Um die Karte als Datei zu behalten, nutzen Sie Datei &gt; Kanalkarte als PDF exportieren.</translation>
    </message>
    <message>
        <source>Scan of %1: %2 lines of levels, occupied above %3 (its noise floor %4)</source>
        <translation>Scan von %1: %2 Zeilen mit Pegeln, belegt über %3 (sein Grundrauschen %4)</translation>
    </message>
</context>
<context>
    <name>PlanTool</name>
    <message>
        <source>%1 holds no memory to import</source>
        <translation>%1 enthält keinen Speicherplatz zum Importieren</translation>
    </message>
    <message>
        <source>%1: its name does not say its format (%2): say it with --to</source>
        <translation>%1: der Name nennt das Format nicht (%2): geben Sie es mit --to an</translation>
    </message>
    <message>
        <source>%1 exists and is no list file: it is left as it is</source>
        <translation>%1 existiert und ist keine Listendatei: sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>not written: the site&apos;s %1, which %2 has no place for; %3 keeps them</source>
        <translation>nicht geschrieben: die %1 des Standorts, für die %2 keinen Platz hat; %3 behält sie</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>ausgelassen</translation>
    </message>
    <message>
        <source>written without </source>
        <translation>geschrieben ohne </translation>
    </message>
    <message>
        <source>CHIRP cannot read</source>
        <translation>CHIRP kann nicht lesen</translation>
    </message>
    <message>
        <source>%1 was not written: %2 takes none of the plan&apos;s channels</source>
        <translation>%1 wurde nicht geschrieben: %2 nimmt keinen der Kanäle des Plans</translation>
    </message>
    <message>
        <source>%1 channels written to %2</source>
        <translation>%1 Kanäle nach %2 geschrieben</translation>
    </message>
    <message>
        <source>transmits nowhere: %1</source>
        <translation>sendet nirgends: %1</translation>
    </message>
    <message>
        <source>%1: %2 findings, read as %3</source>
        <translation>%1: %2 Befunde, gelesen als %3</translation>
    </message>
    <message>
        <source>, at a site with %1 other transmitters</source>
        <translation>, an einem Standort mit %1 anderen Sendern</translation>
    </message>
    <message>
        <source>, on the scan of %1 above %2 (its noise floor %3)</source>
        <translation>, nach dem Scan von %1 über %2 (sein Rauschpegel %3)</translation>
    </message>
    <message>
        <source>Channel card saved to </source>
        <translation>Kanalkarte gespeichert in </translation>
    </message>
    <message>
        <source>Coordination report saved to </source>
        <translation>Koordinationsbericht gespeichert in </translation>
    </message>
    <message>
        <source>%1 wants a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 ist keine Option von %2</translation>
    </message>
    <message>
        <source>%1 takes %2 files</source>
        <translation>%1 nimmt %2 Dateien</translation>
    </message>
    <message>
        <source>%1 takes no such option</source>
        <translation>%1 nimmt keine solche Option</translation>
    </message>
    <message>
        <source>no job given</source>
        <translation>keine Aufgabe angegeben</translation>
    </message>
    <message>
        <source>%1 is no job of quarn-plan</source>
        <translation>%1 ist keine Aufgabe von quarn-plan</translation>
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
        <translation>Aufruf: quarn-plan convert IN OUT [--to %1]
       quarn-plan check FILE [--with OTHER]... [--scan SCAN [--threshold DB]]
                        [--region R] [--gmrs-licence]
       quarn-plan card FILE OUT.pdf
       quarn-plan report FILE OUT.pdf [--scan SCAN [--threshold DB]]
       quarn-plan --help | --version

Eine FILE ist eine Listendatei (gelesen mit ihrer .channels-Begleitdatei) oder eine
CSV, die der Import liest (%2), erkannt an ihrem Inhalt.
convert schreibt OUT im Format, das sein Name sagt (.cfg oder .frq eine Listendatei,
.csv eine von CHIRP), sofern --to nichts anderes sagt. check gibt eine Zeile je Befund
aus und endet mit 1, wenn es welche gibt; jede OTHER ist ein Plan, dessen Funkgeräte
am selben Standort senden, SCAN ein Scan davon, CSV von rtl_power, hackrf_sweep,
RF Explorer oder WSM (belegt über DB, sonst über seinem Rauschpegel und 10 dB).
R ist us, canada, europe, uk, au, nz oder international (sonst die Region der
Einstellungen des Programms). Fehler enden mit 2.
</translation>
    </message>
    <message>
        <source>--to %1: the formats are %2</source>
        <translation>--to %1: die Formate sind %2</translation>
    </message>
    <message>
        <source>%1: %2 lines hold no levels of a scan and are left out, the first line %3</source>
        <translation>%1: %2 Zeilen enthalten keine Pegel eines Scans und werden ausgelassen, die erste Zeile %3</translation>
    </message>
    <message>
        <source>--threshold %1: a level in dB, for a --scan</source>
        <translation>--threshold %1: ein Pegel in dB, für einen --scan</translation>
    </message>
    <message>
        <source>--region %1: the regions are us, canada, europe, uk, au, nz and international</source>
        <translation>--region %1: die Regionen sind us, canada, europe, uk, au, nz und international</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>As the system: %1</source>
        <translation>Wie das System: %1</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>&amp;Region:</translation>
    </message>
    <message>
        <source>I hold a US &amp;GMRS licence</source>
        <translation>Ich habe eine US-&amp;GMRS-Lizenz</translation>
    </message>
    <message>
        <source>The region decides how a frequency whose meaning differs from place to place is read (156.050 MHz is the US simplex marine 01A, elsewhere the ITU pair 01), and so what the Service column says and how the export writes it. A GMRS licensee&apos;s shared FRS/GMRS channels are exported as GMRS, in wide FM.</source>
        <translation>Die Region entscheidet, wie eine Frequenz gelesen wird, deren Bedeutung von Ort zu Ort wechselt (156,050 MHz ist in den USA der Simplex-Seefunkkanal 01A, anderswo das ITU-Kanalpaar 01), und damit, was die Spalte Funkdienst sagt und wie der Export sie schreibt. Die gemeinsamen FRS/GMRS-Kanäle eines GMRS-Lizenzinhabers werden als GMRS exportiert, in breitem FM.</translation>
    </message>
    <message>
        <source>Mark &amp;intermodulation in the channel table</source>
        <translation>&amp;Intermodulation in der Kanaltabelle markieren</translation>
    </message>
    <message>
        <source>The check assumes the plan&apos;s radios transmit at once at one place (a fleet, an event, a net). For one radio&apos;s scan list, turn it off.</source>
        <translation>Die Prüfung nimmt an, dass die Funkgeräte des Plans gleichzeitig an einem Ort senden (eine Flotte, eine Veranstaltung, eine Funkrunde). Für die Scanliste eines einzelnen Geräts schalten Sie sie aus.</translation>
    </message>
    <message>
        <source>Half a channel&apos;s width critical, a width a warning</source>
        <translation>Eine halbe Kanalbreite kritisch, eine Breite eine Warnung</translation>
    </message>
    <message>
        <source>Stricter: twice those distances</source>
        <translation>Strenger: die doppelten Abstände</translation>
    </message>
    <message>
        <source>&amp;Distances:</source>
        <translation>&amp;Abstände:</translation>
    </message>
    <message>
        <source>The language changes when the program starts next.</source>
        <translation>Die Sprache wechselt beim nächsten Start des Programms.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Cannot print to %1: Not a regular file</source>
        <translation>Drucken nach %1 nicht möglich: keine reguläre Datei</translation>
    </message>
    <message>
        <source>No printer is installed. </source>
        <translation>Kein Drucker ist installiert. </translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Import Spectrum Scan</source>
        <translation>Spektrum-Scan importieren</translation>
    </message>
    <message>
        <source>The spectrum of %1 is occupied above (dBm):
its noise floor is %2.</source>
        <translation>Das Spektrum von %1 ist belegt über (dBm):
sein Rauschpegel ist %2.</translation>
    </message>
    <message>
        <source>Print Channel Card</source>
        <translation>Kanalkarte drucken</translation>
    </message>
</context>
<context>
    <name>ReadProgress</name>
    <message>
        <source>Reading failed: </source>
        <translation>Lesen fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>%1 wird gelesen ...</translation>
    </message>
    <message>
        <source>Reading %1, input ignored until it ends</source>
        <translation>%1 wird gelesen, Eingaben werden bis zum Ende ignoriert</translation>
    </message>
</context>
<context>
    <name>ReadReports</name>
    <message>
        <source>%1 of %2 lines set no channel: %3</source>
        <translation>%1 von %2 Zeilen setzen keinen Kanal: %3</translation>
    </message>
    <message>
        <source>no line sets a channel (%1 lines, all blank or comments)</source>
        <translation>keine Zeile setzt einen Kanal (%1 Zeilen, alle leer oder Kommentare)</translation>
    </message>
    <message>
        <source>%1 carriage returns without a line feed: such line ends are not ours, and the lines they end read as one</source>
        <translation>%1 Wagenrückläufe ohne Zeilenvorschub: solche Zeilenenden sind nicht unsere, und die Zeilen, die sie beenden, werden als eine gelesen</translation>
    </message>
    <message>
        <source>Import of %1: %2</source>
        <translation>Import von %1: %2</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht angehakt</translation>
    </message>
    <message>
        <source>past channel 27 or with a frequency taken already</source>
        <translation>nach Kanal 27 oder mit einer schon belegten Frequenz</translation>
    </message>
    <message>
        <source>past channel 27</source>
        <translation>nach Kanal 27</translation>
    </message>
    <message>
        <source>Import: %1 lines end in a carriage return alone (old Mac line ends), read as line ends, as CHIRP reads them</source>
        <translation>Import: %1 Zeilen enden in einem einzelnen Wagenrücklauf (alte Mac-Zeilenenden), als Zeilenenden gelesen, wie CHIRP sie liest</translation>
    </message>
    <message>
        <source>Import: %1 lines are not UTF-8 text, read as Latin-1 (Western European): check their names</source>
        <translation>Import: %1 Zeilen sind kein UTF-8-Text, als Latin-1 (westeuropäisch) gelesen: prüfen Sie ihre Namen</translation>
    </message>
    <message>
        <source>Import of %1 took no row: nothing changed</source>
        <translation>Import von %1 hat keine Zeile übernommen: nichts geändert</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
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
        <translation>%1 aus Location %2 (Zeile %3): %4</translation>
    </message>
    <message>
        <source>; dropped </source>
        <translation>; verworfen: </translation>
    </message>
</context>
<context>
    <name>RtSystemsCsv</name>
    <message>
        <source>it is received only, and RT Systems&apos; CSV has no way to keep a radio from transmitting</source>
        <translation>er wird nur empfangen, und die CSV von RT Systems kann ein Funkgerät nicht am Senden hindern</translation>
    </message>
    <message>
        <source>RT Systems&apos; CSV has no mode %1 (FM, narrow FM, AM)</source>
        <translation>Die CSV von RT Systems hat keine Modulation %1 (FM, Schmalband-FM, AM)</translation>
    </message>
    <message>
        <source>RT Systems&apos; Tone Mode has no value for its tone %1 (it holds None, Tone, T Sql, and DCS of normal polarity)</source>
        <translation>Der Tone Mode von RT Systems hat keinen Wert für seinen Ton %1 (er kennt None, Tone, T Sql und DCS mit normaler Polarität)</translation>
    </message>
    <message>
        <source>its DCS row: CHIRP&apos;s reader of RT Systems files refuses DCS, so CHIRP cannot read this row of the file</source>
        <translation>seine DCS-Zeile: CHIRPs Leser für RT-Systems-Dateien lehnt DCS ab, CHIRP kann diese Zeile der Datei also nicht lesen</translation>
    </message>
    <message>
        <source>its Half Dev On (narrow FM): CHIRP&apos;s reader of RT Systems files reads it as a mode no memory takes, so CHIRP cannot read this row of the file</source>
        <translation>sein Half Dev On (Schmalband-FM): CHIRPs Leser für RT-Systems-Dateien liest es als eine Modulation, die kein Speicher nimmt, CHIRP kann diese Zeile der Datei also nicht lesen</translation>
    </message>
    <message>
        <source>its power %1: RT Systems names a radio&apos;s own power levels, not watts</source>
        <translation>seine Leistung %1: RT Systems benennt die eigenen Leistungsstufen eines Funkgeräts, nicht Watt</translation>
    </message>
</context>
<context>
    <name>Scan</name>
    <message>
        <source>occupied in the scan: %1 at %2 MHz</source>
        <translation>im Scan belegt: %1 bei %2 MHz</translation>
    </message>
</context>
<context>
    <name>ScanFile</name>
    <message>
        <source>%1 is no spectrum scan: no line of it holds levels as rtl_power, hackrf_sweep, RF Explorer or WSM writes them</source>
        <translation>%1 ist kein Spektrum-Scan: keine ihrer Zeilen enthält Pegel, wie rtl_power, hackrf_sweep, RF Explorer oder WSM sie schreiben</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>International</source>
        <translation>International</translation>
    </message>
    <message>
        <source>United States</source>
        <translation>Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Kanada</translation>
    </message>
    <message>
        <source>Europe (CEPT)</source>
        <translation>Europa (CEPT)</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Vereinigtes Königreich</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australien</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Neuseeland</translation>
    </message>
    <message>
        <source>coast station, ship %1</source>
        <translation>Küstenfunkstelle, Schiff %1</translation>
    </message>
    <message>
        <source>repeater output, input %1</source>
        <translation>Relaisausgabe, Eingabe %1</translation>
    </message>
    <message>
        <source>ship side, coast station on %1 MHz</source>
        <translation>Schiffsseite, Küstenfunkstelle auf %1 MHz</translation>
    </message>
    <message>
        <source>repeater input of %1</source>
        <translation>Relaiseingabe von %1</translation>
    </message>
    <message>
        <source>receive only: not a service of %1 (%2: %3)</source>
        <translation>nur Empfang: kein Funkdienst in %1 (%2: %3)</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>nur Empfang</translation>
    </message>
    <message>
        <source>data only</source>
        <translation>nur Daten</translation>
    </message>
    <message>
        <source>emergency only</source>
        <translation>nur Notfälle</translation>
    </message>
    <message>
        <source>USA and Canada, receive only</source>
        <translation>USA und Kanada, nur Empfang</translation>
    </message>
    <message>
        <source>worldwide, receive only</source>
        <translation>weltweit, nur Empfang</translation>
    </message>
    <message>
        <source>USA, licence-free</source>
        <translation>USA, lizenzfrei</translation>
    </message>
    <message>
        <source>USA, licence needed</source>
        <translation>USA, lizenzpflichtig</translation>
    </message>
    <message>
        <source>Canada, licence-exempt, no repeaters</source>
        <translation>Kanada, lizenzfrei, ohne Relais</translation>
    </message>
    <message>
        <source>Europe and India, licence-free</source>
        <translation>Europa und Indien, lizenzfrei</translation>
    </message>
    <message>
        <source>Europe, licence-free, digital</source>
        <translation>Europa, lizenzfrei, digital</translation>
    </message>
    <message>
        <source>Europe, licence-free where national rules allow voice</source>
        <translation>Europa, lizenzfrei, wo nationale Regeln Sprechfunk erlauben</translation>
    </message>
    <message>
        <source>Sweden, licence-free</source>
        <translation>Schweden, lizenzfrei</translation>
    </message>
    <message>
        <source>Germany, licence-free</source>
        <translation>Deutschland, lizenzfrei</translation>
    </message>
    <message>
        <source>Germany, licence-free, digital</source>
        <translation>Deutschland, lizenzfrei, digital</translation>
    </message>
    <message>
        <source>China, licence-free</source>
        <translation>China, lizenzfrei</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <source>international</source>
        <translation>international</translation>
    </message>
    <message>
        <source>Australia, licence-free</source>
        <translation>Australien, lizenzfrei</translation>
    </message>
    <message>
        <source>New Zealand, licence-free</source>
        <translation>Neuseeland, lizenzfrei</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Reading configuration from </source>
        <translation>Konfiguration wird gelesen aus </translation>
    </message>
    <message>
        <source>Not remembered: the list file&apos;s path holds a line break: </source>
        <translation>Nicht gemerkt: der Pfad der Listendatei enthält einen Zeilenumbruch: </translation>
    </message>
    <message>
        <source>The settings are not written to %1, which is left as it is: %2</source>
        <translation>Die Einstellungen werden nicht in %1 geschrieben, die bleibt, wie sie ist: %2</translation>
    </message>
    <message>
        <source>Started with %1 files: only the first is opened, %2</source>
        <translation>Mit %1 Dateien gestartet: nur die erste wird geöffnet, %2</translation>
    </message>
    <message>
        <source>The unsaved plan is kept in %1 for the next start</source>
        <translation>Der ungespeicherte Plan wird für den nächsten Start in %1 behalten</translation>
    </message>
    <message>
        <source>The kept name and settings of %1 cannot be read back</source>
        <translation>Der behaltene Name und die Einstellungen von %1 lassen sich nicht zurücklesen</translation>
    </message>
    <message>
        <source>%1 holds no plan that can be read back: it is left as it is</source>
        <translation>%1 enthält keinen zurücklesbaren Plan: sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>The unsaved plan kept in %1 was not wanted</source>
        <translation>Der in %1 behaltene ungespeicherte Plan war nicht gewünscht</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB, more than a settings file holds: nothing is read from it, and it is left as it is at close</source>
        <translation>%1 ist größer als %2 KiB, mehr als eine Einstellungsdatei enthält: nichts wird daraus gelesen, und sie bleibt beim Schließen, wie sie ist</translation>
    </message>
    <message>
        <source>The file name %1 is not text in the system&apos;s encoding (UTF-8): the program cannot open a file of that name. Rename the file and open it again.</source>
        <translation>Der Dateiname %1 ist kein Text in der Kodierung des Systems (UTF-8): das Programm kann eine Datei dieses Namens nicht öffnen. Benennen Sie die Datei um und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>The channel plan of %1 was not saved when the program was ended last time. Open the copy that was kept?</source>
        <translation>Der Kanalplan von %1 war nicht gespeichert, als das Programm zuletzt beendet wurde. Die behaltene Kopie öffnen?</translation>
    </message>
    <message>
        <source>%1 more unsaved plans kept when the program was ended wait for the next start</source>
        <translation>%1 weitere ungespeicherte Pläne, die beim Beenden behalten wurden, warten auf den nächsten Start</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>%1 other transmitters</source>
        <translation>%1 andere Sender</translation>
    </message>
    <message>
        <source>, %1 ranges kept out</source>
        <translation>, %1 freigehaltene Bereiche</translation>
    </message>
    <message>
        <source>Kept out of the plan at the site: %1, %2 to %3 MHz</source>
        <translation>Am Standort aus dem Plan herausgehalten: %1, %2 bis %3 MHz</translation>
    </message>
    <message>
        <source>line %1: %2 numbers no TV channel %3%4</source>
        <translation>Zeile %1: %2 kennt keinen TV-Kanal %3%4</translation>
    </message>
    <message>
        <source> (choose your region)</source>
        <translation> (wählen Sie Ihre Region)</translation>
    </message>
    <message>
        <source> (only %1)</source>
        <translation> (nur %1)</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no frequency in MHz</source>
        <translation>Zeile %1: „%2“ ist keine Frequenz in MHz</translation>
    </message>
</context>
<context>
    <name>SiteDialog</name>
    <message>
        <source>Other Transmitters at the Site</source>
        <translation>Andere Sender am Standort</translation>
    </message>
    <message>
        <source>What else transmits where the plan is used: the intermodulation check counts each of these with the plan&apos;s own transmitters, and names it in the channels it hits.
A carrier a line, its frequency in MHz and a name (&quot;462.600000 Security 3&quot;); a line &quot;[Security]&quot; starts a group, &quot;[Stage B] zone&quot; a zone of its own, whose products do not reach the plan.
A range kept out of the plan a line too, in MHz (&quot;606.000000-614.000000 Radio astronomy&quot;) or a TV channel of your region by number (&quot;TV 14&quot;).</source>
        <translation>Was sonst dort sendet, wo der Plan benutzt wird: die Intermodulationsprüfung zählt jeden dieser Sender mit den eigenen des Plans und nennt ihn in den Kanälen, die er trifft.
Ein Träger je Zeile, seine Frequenz in MHz und ein Name („462.600000 Security 3“); eine Zeile „[Security]“ beginnt eine Gruppe, „[Stage B] zone“ eine eigene Zone, deren Produkte den Plan nicht erreichen.
Ein vom Plan freigehaltener Bereich ebenfalls je Zeile, in MHz („606.000000-614.000000 Radioastronomie“) oder ein TV-Kanal Ihrer Region nach Nummer („TV 14“).</translation>
    </message>
    <message>
        <source>Other transmitters</source>
        <translation>Andere Sender</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; und %1 weitere</translation>
    </message>
    <message>
        <source>Not read: </source>
        <translation>Nicht gelesen: </translation>
    </message>
</context>
<context>
    <name>SiteLists</name>
    <message>
        <source>line %1: &quot;%2&quot; is no frequency in kHz</source>
        <translation>Zeile %1: „%2“ ist keine Frequenz in kHz</translation>
    </message>
    <message>
        <source>%1 is no list of frequencies: it is larger than %2 MiB</source>
        <translation>%1 ist keine Frequenzliste: sie ist größer als %2 MiB</translation>
    </message>
    <message>
        <source>%1 is no list of frequencies: it is not UTF-8 text</source>
        <translation>%1 ist keine Frequenzliste: sie ist kein UTF-8-Text</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>The plan on the frequency axis</source>
        <translation>Der Plan auf der Frequenzachse</translation>
    </message>
</context>
<context>
    <name>StringGrid</name>
    <message>
        <source>Channel table</source>
        <translation>Kanaltabelle</translation>
    </message>
</context>
<context>
    <name>TableStep</name>
    <message>
        <source>Naming </source>
        <translation>Benennen von </translation>
    </message>
    <message>
        <source>Typing in </source>
        <translation>Eingabe in </translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Cannot move</source>
        <translation>Verschieben nicht möglich</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>Removed %1, left by a save that did not end</source>
        <translation>%1 entfernt, übrig von einem Speichern, das nicht endete</translation>
    </message>
    <message>
        <source>%1, left by a save that did not end, cannot be removed</source>
        <translation>%1, übrig von einem Speichern, das nicht endete, kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>%1 cannot be put back as %2: %3</source>
        <translation>%1 kann nicht als %2 zurückgestellt werden: %3</translation>
    </message>
    <message>
        <source>%1, new in a save that did not end, cannot be removed</source>
        <translation>%1, neu in einem Speichern, das nicht endete, kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>A save of %1 that did not end was undone: its files are as they were before it</source>
        <translation>Ein Speichern von %1, das nicht endete, wurde rückgängig gemacht: seine Dateien sind wie zuvor</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot read</source>
        <translation>Lesen nicht möglich</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Anlegen nicht möglich</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message>
        <source>Cannot write, and cannot put the old content back into</source>
        <translation>Schreiben nicht möglich, und der alte Inhalt kann nicht zurückgeschrieben werden in</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>TfQuarn_UHF_Radio</name>
    <message>
        <source>Nothing is typed in the %1 column: a frequency goes in Frequency, a name in Name, the rest in Edit &gt; Channel Settings</source>
        <translation>In die Spalte %1 wird nichts eingegeben: eine Frequenz gehört in Frequenz, ein Name in Name, der Rest in Bearbeiten &gt; Kanaleinstellungen</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Funkdienst</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Bereit...</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving Settings</source>
        <translation>Schließen, &amp;ohne Einstellungen zu speichern</translation>
    </message>
    <message>
        <source>The user guide is not installed with the program</source>
        <translation>Das Benutzerhandbuch ist nicht mit dem Programm installiert</translation>
    </message>
    <message>
        <source>No browser opened the user guide %1</source>
        <translation>Kein Browser öffnete das Benutzerhandbuch %1</translation>
    </message>
    <message>
        <source>About </source>
        <translation>Über </translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Betriebsart</translation>
    </message>
    <message>
        <source>&amp;Tones</source>
        <translation>&amp;Töne</translation>
    </message>
    <message>
        <source>&amp;Duplex</source>
        <translation>&amp;Duplex</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>&amp;Leistung</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Überspringen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Fill &amp;with Service</source>
        <translation>&amp;Mit Funkdienst füllen</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Clean Channels &amp;Only</source>
        <translation>&amp;Nur saubere Kanäle</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>xdg-open ended abnormally</source>
        <translation>xdg-open endete unnormal</translation>
    </message>
    <message>
        <source>xdg-open ended with exit code %1</source>
        <translation>xdg-open endete mit Exit-Code %1</translation>
    </message>
</context>
</TS>
