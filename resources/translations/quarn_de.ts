<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
    <name>Scan</name>
    <message>
        <source>occupied in the scan: %1 at %2 MHz</source>
        <translation>im Scan belegt: %1 bei %2 MHz</translation>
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
    <name>SpectrumView</name>
    <message>
        <source>The plan on the frequency axis</source>
        <translation>Der Plan auf der Frequenzachse</translation>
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
</TS>
