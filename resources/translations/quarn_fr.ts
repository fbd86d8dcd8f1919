<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AnytoneCsv</name>
    <message>
        <source>Anytone&apos;s analog channels are FM or narrow FM, not %1</source>
        <translation>Les canaux analogiques d&apos;Anytone sont en FM ou FM étroite, pas en %1</translation>
    </message>
    <message>
        <source>Anytone has no columns for its tone %1 (a reverse tone squelch)</source>
        <translation>Anytone n&apos;a pas de colonnes pour sa tonalité %1 (un squelch à tonalité inversé)</translation>
    </message>
    <message>
        <source>Anytone keeps a frequency to 10 Hz, five decimals of MHz</source>
        <translation>Anytone garde une fréquence à 10 Hz près, cinq décimales en MHz</translation>
    </message>
    <message>
        <source>its scanning (Anytone&apos;s scan lists are a file of their own)</source>
        <translation>son balayage (les listes de balayage d&apos;Anytone sont un fichier à part)</translation>
    </message>
    <message>
        <source>its comment (Anytone has no column for one)</source>
        <translation>son commentaire (Anytone n&apos;a pas de colonne pour cela)</translation>
    </message>
    <message>
        <source>a digital (DMR) channel: the plan holds analog channels</source>
        <translation>un canal numérique (DMR) : le plan contient des canaux analogiques</translation>
    </message>
    <message>
        <source>its power %1 (Low is written: Anytone names its own levels)</source>
        <translation>sa puissance %1 (Low est écrit : Anytone nomme ses propres niveaux)</translation>
    </message>
    <message>
        <source>busy lock %1</source>
        <translation>verrouillage canal occupé %1</translation>
    </message>
    <message>
        <source>power, scanning or comment</source>
        <translation>puissance, balayage ou commentaire</translation>
    </message>
</context>
<context>
    <name>ChannelCard</name>
    <message>
        <source>(invalid: %1)</source>
        <translation>(invalide : %1)</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>réception seule</translation>
    </message>
    <message>
        <source>split %1 MHz</source>
        <translation>split %1 MHz</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Banque %1</translation>
    </message>
</context>
<context>
    <name>ChannelDetails</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Mode:</source>
        <translation>&amp;Mode :</translation>
    </message>
    <message>
        <source>&amp;Tone squelch:</source>
        <translation>Squelch à &amp;tonalité :</translation>
    </message>
    <message>
        <source>Tone &amp;sent (Hz):</source>
        <translation>Tonalité &amp;émise (Hz) :</translation>
    </message>
    <message>
        <source>Tone &amp;expected (Hz):</source>
        <translation>Tonalité &amp;attendue (Hz) :</translation>
    </message>
    <message>
        <source>&amp;DCS code:</source>
        <translation>Code &amp;DCS :</translation>
    </message>
    <message>
        <source>DCS &amp;polarity:</source>
        <translation>&amp;Polarité DCS :</translation>
    </message>
    <message>
        <source>DCS code recei&amp;ved:</source>
        <translation>Code DCS re&amp;çu :</translation>
    </message>
    <message>
        <source>&amp;Cross mode:</source>
        <translation>Mode &amp;croisé :</translation>
    </message>
    <message>
        <source>D&amp;uplex:</source>
        <translation>Dup&amp;lex :</translation>
    </message>
    <message>
        <source>O&amp;ffset or transmit frequency (MHz):</source>
        <translation>Décalage ou &amp;fréquence d&apos;émission (MHz) :</translation>
    </message>
    <message>
        <source>Po&amp;wer:</source>
        <translation>Pu&amp;issance :</translation>
    </message>
    <message>
        <source>S&amp;kip:</source>
        <translation>Sa&amp;ut :</translation>
    </message>
    <message>
        <source>C&amp;omment:</source>
        <translation>C&amp;ommentaire :</translation>
    </message>
    <message>
        <source>As the service (%1)</source>
        <translation>Comme le service (%1)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>+ (transmits above by the offset)</source>
        <translation>+ (émet plus haut de la valeur du décalage)</translation>
    </message>
    <message>
        <source>- (transmits below by the offset)</source>
        <translation>- (émet plus bas de la valeur du décalage)</translation>
    </message>
    <message>
        <source>Split (transmits on the offset&apos;s frequency)</source>
        <translation>Split (émet sur la fréquence du décalage)</translation>
    </message>
    <message>
        <source>Simplex</source>
        <translation>Simplex</translation>
    </message>
    <message>
        <source>Not scanned (S)</source>
        <translation>Non balayé (S)</translation>
    </message>
    <message>
        <source>Priority (P)</source>
        <translation>Prioritaire (P)</translation>
    </message>
    <message>
        <source>Scanned</source>
        <translation>Balayé</translation>
    </message>
    <message>
        <source>%1=%2 is not %1=%3</source>
        <translation>%1=%2 n&apos;est pas %1=%3</translation>
    </message>
    <message>
        <source>mode &quot;%1&quot; is not FM, NFM or AM</source>
        <translation>le mode « %1 » n&apos;est pas FM, NFM ou AM</translation>
    </message>
    <message>
        <source>tone mode &quot;%1&quot; is not one CHIRP knows</source>
        <translation>le mode de tonalité « %1 » est inconnu de CHIRP</translation>
    </message>
    <message>
        <source>tone %1 Hz is not a standard CTCSS tone</source>
        <translation>la tonalité %1 Hz n&apos;est pas une tonalité CTCSS standard</translation>
    </message>
    <message>
        <source>DCS code %1 is not a standard one</source>
        <translation>le code DCS %1 n&apos;est pas un code standard</translation>
    </message>
    <message>
        <source>DCS polarity &quot;%1&quot; is not NN, NR, RN or RR</source>
        <translation>la polarité DCS « %1 » n&apos;est pas NN, NR, RN ou RR</translation>
    </message>
    <message>
        <source>cross mode &quot;%1&quot; is not one CHIRP knows</source>
        <translation>le mode croisé « %1 » est inconnu de CHIRP</translation>
    </message>
    <message>
        <source>duplex &quot;%1&quot; is not +, - or split</source>
        <translation>le duplex « %1 » n&apos;est pas +, - ou split</translation>
    </message>
    <message>
        <source>offset &quot;%1&quot; is not MHz with at most six decimals</source>
        <translation>le décalage « %1 » n&apos;est pas en MHz avec au plus six décimales</translation>
    </message>
    <message>
        <source>skip &quot;%1&quot; is not S or P</source>
        <translation>le saut « %1 » n&apos;est pas S ou P</translation>
    </message>
    <message>
        <source>power &quot;%1&quot; is not watts as CHIRP reads them (&quot;5.0W&quot;)</source>
        <translation>la puissance « %1 » n&apos;est pas en watts comme CHIRP les lit (« 5.0W »)</translation>
    </message>
    <message>
        <source>a tone squelch without its mode</source>
        <translation>un squelch à tonalité sans son mode</translation>
    </message>
    <message>
        <source>the comment</source>
        <translation>le commentaire</translation>
    </message>
    <message>
        <source>%1 has %2 characters, more than %3</source>
        <translation>%1 a %2 caractères, plus que %3</translation>
    </message>
    <message>
        <source>%1 is not text (a lone surrogate)</source>
        <translation>%1 n&apos;est pas du texte (un substitut isolé)</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>the name</source>
        <translation>le nom</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>Channel Settings: </source>
        <translation>Réglages du canal : </translation>
    </message>
    <message>
        <source>%1 holds no frequency.</source>
        <translation>%1 n&apos;a pas de fréquence.</translation>
    </message>
    <message>
        <source>%1: %2 MHz%3</source>
        <translation>%1 : %2 MHz%3</translation>
    </message>
    <message>
        <source>&amp;Receive only</source>
        <translation>&amp;Réception seule</translation>
    </message>
    <message>
        <source>&amp;Receive only, as the service&apos;s rule has it</source>
        <translation>&amp;Réception seule, comme le veut la règle du service</translation>
    </message>
    <message>
        <source>Transmit on the &amp;input, %1 MHz</source>
        <translation>Émettre sur l&apos;&amp;entrée, %1 MHz</translation>
    </message>
    <message>
        <source>The service&apos;s rule keeps radios from transmitting here</source>
        <translation>La règle du service empêche d&apos;émettre ici</translation>
    </message>
    <message>
        <source>The service&apos;s rule says where this channel transmits</source>
        <translation>La règle du service dit où ce canal émet</translation>
    </message>
    <message>
        <source>Not set: %1.</source>
        <translation>Non réglé : %1.</translation>
    </message>
    <message>
        <source>Its repeater stands &amp;at this site</source>
        <translation>Son relais est sur ce &amp;site</translation>
    </message>
    <message>
        <source>Sets %1 channels at once. A field shown as %2 differs between them, and each keeps its own unless you set it.</source>
        <translation>Règle %1 canaux à la fois. Un champ affiché comme %2 diffère entre eux, et chacun garde le sien si vous ne le réglez pas.</translation>
    </message>
    <message>
        <source>Without it, the channel is received only: the plan does not hold the input</source>
        <translation>Sans cela, le canal est en réception seule : le plan ne contient pas l&apos;entrée</translation>
    </message>
    <message>
        <source>For the intermodulation check: a repeater&apos;s channel transmits here on its input, where the handhelds transmit, and on its output only where the repeater stands here</source>
        <translation>Pour la vérification d&apos;intermodulation : le canal d&apos;un relais émet ici sur son entrée, où émettent les portatifs, et sur sa sortie seulement si le relais est ici</translation>
    </message>
</context>
<context>
    <name>ChannelPlan</name>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>below %1 MHz</source>
        <translation>sous %1 MHz</translation>
    </message>
    <message>
        <source>above %1 MHz</source>
        <translation>au-dessus de %1 MHz</translation>
    </message>
</context>
<context>
    <name>ChannelTableModel</name>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tonalités</translation>
    </message>
    <message>
        <source>Duplex</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saut</translation>
    </message>
    <message>
        <source>no service</source>
        <translation>aucun service</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>réception seule</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>and %1 more lines</source>
        <translation>et %1 lignes de plus</translation>
    </message>
    <message>
        <source>Kept from the companion file, not applied: %1. Edit &gt; Take Back Kept Settings applies it; Let Go of Kept Settings drops it.</source>
        <translation>Gardé du fichier compagnon, non appliqué : %1. Édition &gt; Reprendre les réglages gardés l&apos;applique ; Abandonner les réglages gardés l&apos;écarte.</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sans nom</translation>
    </message>
    <message>
        <source>named %1</source>
        <translation>nommé %1</translation>
    </message>
</context>
<context>
    <name>ChirpCsv</name>
    <message>
        <source>%1 is not a CHIRP CSV file: it has no %2 column</source>
        <translation>%1 n&apos;est pas un fichier CSV CHIRP : il n&apos;a pas de colonne %2</translation>
    </message>
    <message>
        <source>%1, line %2: the row is longer than the %3 MiB that are read of a row, and its %4 and %5 lie past them</source>
        <translation>%1, ligne %2 : la ligne dépasse les %3 Mio lus d&apos;une ligne, et ses champs %4 et %5 sont au-delà</translation>
    </message>
    <message>
        <source>transmitting: received only, beside a channel not to transmit on</source>
        <translation>émission : réception seule, à côté d&apos;un canal où l&apos;on n&apos;émet pas</translation>
    </message>
    <message>
        <source>transmitting: received only, as %1 is</source>
        <translation>émission : réception seule, comme %1</translation>
    </message>
    <message>
        <source>past channel 27</source>
        <translation>après le canal 27</translation>
    </message>
    <message>
        <source>%1 is not a CHIRP CSV file: it has no header</source>
        <translation>%1 n&apos;est pas un fichier CSV CHIRP : il n&apos;a pas d&apos;en-tête</translation>
    </message>
    <message>
        <source>A channel field names a column CHIRP&apos;s CSV has not</source>
        <translation>Un champ de canal nomme une colonne que le CSV de CHIRP n&apos;a pas</translation>
    </message>
    <message>
        <source>%1 is centred on %2 MHz, which no tuning step of CHIRP&apos;s (%3 kHz) reaches</source>
        <translation>%1 est centré sur %2 MHz, qu&apos;aucun pas d&apos;accord de CHIRP (%3 kHz) n&apos;atteint</translation>
    </message>
    <message>
        <source>no tuning step of CHIRP&apos;s (%1 kHz) reaches %2 MHz</source>
        <translation>aucun pas d&apos;accord de CHIRP (%1 kHz) n&apos;atteint %2 MHz</translation>
    </message>
    <message>
        <source>frequency &quot;%1&quot; is not a number</source>
        <translation>la fréquence « %1 » n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>pas de fréquence</translation>
    </message>
    <message>
        <source>frequency %1 MHz outside %2</source>
        <translation>fréquence %1 MHz hors de %2</translation>
    </message>
    <message>
        <source>frequency %1 has more than six decimals</source>
        <translation>la fréquence %1 a plus de six décimales</translation>
    </message>
    <message>
        <source>Location &quot;%1&quot; is not a whole number from 0 to 2147483647</source>
        <translation>Location « %1 » n&apos;est pas un entier de 0 à 2147483647</translation>
    </message>
    <message>
        <source>duplex &quot;%1&quot; is not one CHIRP knows (a decimal comma?)</source>
        <translation>le duplex « %1 » est inconnu de CHIRP (une virgule décimale ?)</translation>
    </message>
    <message>
        <source>receive only (duplex off): a channel of the plan transmits on its frequency</source>
        <translation>réception seule (duplex off) : un canal du plan émet sur sa fréquence</translation>
    </message>
    <message>
        <source>transmits on another frequency (duplex %1) than its service&apos;s rule lets it, or by an offset that is no frequency</source>
        <translation>émet sur une autre fréquence (duplex %1) que la règle de son service ne le permet, ou avec un décalage qui n&apos;est pas une fréquence</translation>
    </message>
    <message>
        <source>the row has %1 fields, more than its header (a decimal comma?)</source>
        <translation>la ligne a %1 champs, plus que son en-tête (une virgule décimale ?)</translation>
    </message>
    <message>
        <source>with a frequency that is not a number</source>
        <translation>avec une fréquence qui n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>without a frequency</source>
        <translation>sans fréquence</translation>
    </message>
    <message>
        <source>with a frequency outside </source>
        <translation>avec une fréquence hors de </translation>
    </message>
    <message>
        <source>with a frequency of more than six decimals</source>
        <translation>avec une fréquence de plus de six décimales</translation>
    </message>
    <message>
        <source>with a Location that is not a whole number from 0 to 2147483647</source>
        <translation>avec une Location qui n&apos;est pas un entier de 0 à 2147483647</translation>
    </message>
    <message>
        <source>with a duplex CHIRP does not know (a decimal comma?)</source>
        <translation>avec un duplex inconnu de CHIRP (une virgule décimale ?)</translation>
    </message>
    <message>
        <source>receive only (duplex off)</source>
        <translation>réception seule (duplex off)</translation>
    </message>
    <message>
        <source>with duplex %1, transmitting elsewhere than a rule or their offset lets them</source>
        <translation>avec le duplex %1, émettant ailleurs qu&apos;une règle ou leur décalage ne le permet</translation>
    </message>
    <message>
        <source>with more fields than the header (a decimal comma?)</source>
        <translation>avec plus de champs que l&apos;en-tête (une virgule décimale ?)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; kept as &quot;%3&quot;</source>
        <translation>%1 « %2 » gardé comme « %3 »</translation>
    </message>
    <message>
        <source>transmitting on %1 MHz, where a rule keeps radios from transmitting: received only</source>
        <translation>émission sur %1 MHz, où une règle interdit d&apos;émettre : réception seule</translation>
    </message>
</context>
<context>
    <name>CleanFrequencyDialog</name>
    <message>
        <source>%1 critical %2</source>
        <translation>%1 %2 critiques</translation>
    </message>
    <message>
        <source>%1 %2 too close</source>
        <translation>%1 %2 trop proches</translation>
    </message>
    <message>
        <source>adds </source>
        <translation>ajoute </translation>
    </message>
    <message>
        <source>Suggest a Clean Frequency for %1</source>
        <translation>Suggérer une fréquence propre pour %1</translation>
    </message>
    <message>
        <source>&amp;Service:</source>
        <translation>&amp;Service :</translation>
    </message>
    <message>
        <source>Frequencies, cleanest first</source>
        <translation>Fréquences, les plus propres d&apos;abord</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>In this plan</source>
        <translation>Dans ce plan</translation>
    </message>
    <message>
        <source>&amp;Put In</source>
        <translation>&amp;Placer</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>brouillage</translation>
    </message>
    <message>
        <source>hits</source>
        <translation>brouillages</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>paire</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>paires</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>avertissements</translation>
    </message>
    <message>
        <source>clean</source>
        <translation>propre</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Import CHIRP CSV...</source>
        <translation>&amp;Importer un CSV CHIRP...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Comparer avec...</translation>
    </message>
    <message>
        <source>Import Spectrum Sc&amp;an...</source>
        <translation>Importer un rele&amp;vé de spectre...</translation>
    </message>
    <message>
        <source>&amp;Print Channel Card...</source>
        <translation>Im&amp;primer la carte des canaux...</translation>
    </message>
    <message>
        <source>Coordi&amp;nation Report...</source>
        <translation>Rapport de coordi&amp;nation...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Pac&amp;k</source>
        <translation>&amp;Tasser</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>Tout &amp;effacer</translation>
    </message>
    <message>
        <source>&amp;Insert Line</source>
        <translation>Insérer une &amp;ligne</translation>
    </message>
    <message>
        <source>D&amp;elete Line</source>
        <translation>&amp;Supprimer la ligne</translation>
    </message>
    <message>
        <source>&amp;USA Standard</source>
        <translation>Sta&amp;ndard USA</translation>
    </message>
    <message>
        <source>U&amp;ndo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>C&amp;hannel Settings...</source>
        <translation>Réglages du &amp;canal...</translation>
    </message>
    <message>
        <source>Take &amp;Back Kept Settings</source>
        <translation>Re&amp;prendre les réglages gardés</translation>
    </message>
    <message>
        <source>&amp;Let Go of Kept Settings</source>
        <translation>Abandonner les réglages &amp;gardés</translation>
    </message>
    <message>
        <source>Su&amp;ggest a Clean Frequency...</source>
        <translation>C&amp;hercher une fréquence propre...</translation>
    </message>
    <message>
        <source>Other Trans&amp;mitters at the Site...</source>
        <translation>Autres &amp;émetteurs du site...</translation>
    </message>
    <message>
        <source>&amp;Add a Plan&apos;s Radios to the Site...</source>
        <translation>A&amp;jouter les radios d&apos;un plan au site...</translation>
    </message>
    <message>
        <source>Add Fre&amp;quencies to the Site...</source>
        <translation>Ajouter des fré&amp;quences au site...</translation>
    </message>
    <message>
        <source>by &amp;Frequency</source>
        <translation>par &amp;fréquence</translation>
    </message>
    <message>
        <source>by &amp;Name</source>
        <translation>par &amp;nom</translation>
    </message>
    <message>
        <source>by &amp;Service</source>
        <translation>par &amp;service</translation>
    </message>
    <message>
        <source>Pre&amp;ferences...</source>
        <translation>Pré&amp;férences...</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Export CHIRP CSV...</source>
        <translation>Exporter un CSV C&amp;HIRP...</translation>
    </message>
    <message>
        <source>Export R&amp;T Systems CSV...</source>
        <translation>Exporter un CSV R&amp;T Systems...</translation>
    </message>
    <message>
        <source>Export An&amp;ytone CSV...</source>
        <translation>Exporter un CSV An&amp;ytone...</translation>
    </message>
    <message>
        <source>Export Open&amp;GD77 CSV...</source>
        <translation>Exporter un CSV Open&amp;GD77...</translation>
    </message>
    <message>
        <source>Export Channel Card as P&amp;DF...</source>
        <translation>Exporter la carte des canaux en P&amp;DF...</translation>
    </message>
    <message>
        <source>Export Site &amp;Frequencies...</source>
        <translation>Exporter les &amp;fréquences du site...</translation>
    </message>
    <message>
        <source>Export Site as WS&amp;M CSV...</source>
        <translation>Exporter le site en CSV WS&amp;M...</translation>
    </message>
    <message>
        <source>&amp;About Quarn Radio Channel</source>
        <translation>À &amp;propos de Quarn Radio Channel</translation>
    </message>
</context>
<context>
    <name>CompanionFile</name>
    <message>
        <source>they name no channel</source>
        <translation>elles ne nomment aucun canal</translation>
    </message>
    <message>
        <source>their frequency is not a number</source>
        <translation>leur fréquence n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>they hold what is no setting of a channel</source>
        <translation>elles contiennent ce qui n&apos;est pas un réglage de canal</translation>
    </message>
    <message>
        <source>a setting&apos;s value cannot be held</source>
        <translation>la valeur d&apos;un réglage ne peut pas être gardée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no channel</source>
        <translation>« %1 » ne nomme aucun canal</translation>
    </message>
    <message>
        <source>its frequency &quot;%1&quot; is not a number</source>
        <translation>sa fréquence « %1 » n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting, or a second one of its name</source>
        <translation>« %1 » n&apos;est pas un réglage, ou en est un second du même nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no setting of a channel</source>
        <translation>« %1 » n&apos;est pas un réglage de canal</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, more than such a file holds</source>
        <translation>il dépasse %1 Kio, plus qu&apos;un tel fichier n&apos;en contient</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>ce n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>The channels&apos; names and settings in %1 are not read: %2</source>
        <translation>Les noms et réglages des canaux de %1 ne sont pas lus : %2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1, line %2 is not applied: %3</source>
        <translation>%1, la ligne %2 n&apos;est pas appliquée : %3</translation>
    </message>
    <message>
        <source>they are longer than %1 characters</source>
        <translation>elles dépassent %1 caractères</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>elle dépasse %1 caractères</translation>
    </message>
    <message>
        <source>they are no carrier of the site</source>
        <translation>elles ne sont pas des porteuses du site</translation>
    </message>
    <message>
        <source>it is no carrier of the site: a group, a frequency in MHz and a name</source>
        <translation>elle n&apos;est pas une porteuse du site : un groupe, une fréquence en MHz et un nom</translation>
    </message>
    <message>
        <source>they hold no setting a channel uses</source>
        <translation>elles ne contiennent aucun réglage qu&apos;un canal utilise</translation>
    </message>
    <message>
        <source>it holds no setting a channel uses</source>
        <translation>elle ne contient aucun réglage qu&apos;un canal utilise</translation>
    </message>
    <message>
        <source>their channel has a line before them</source>
        <translation>leur canal a une ligne avant elles</translation>
    </message>
    <message>
        <source>%1 has a line before it</source>
        <translation>%1 a une ligne avant elle</translation>
    </message>
    <message>
        <source>they belong to a frequency their channel no longer has (the list file was edited elsewhere)</source>
        <translation>elles appartiennent à une fréquence que leur canal n&apos;a plus (le fichier de liste a été modifié ailleurs)</translation>
    </message>
    <message>
        <source>it belongs to %1 on %2 MHz, and the list file has %3 there (the list file was edited elsewhere)</source>
        <translation>elle appartient à %1 sur %2 MHz, et le fichier de liste y a %3 (le fichier de liste a été modifié ailleurs)</translation>
    </message>
    <message>
        <source>%1: %2 more lines are not applied, as %3</source>
        <translation>%1 : %2 lignes de plus ne sont pas appliquées, car %3</translation>
    </message>
    <message>
        <source>%1: the %2 lines not applied are kept, and saved with the plan; the channels they were for are marked</source>
        <translation>%1 : les %2 lignes non appliquées sont gardées et enregistrées avec le plan ; leurs canaux sont marqués</translation>
    </message>
</context>
<context>
    <name>ComparisonDialog</name>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Compare With %1</source>
        <translation>Comparer avec %1</translation>
    </message>
    <message>
        <source>Channels that differ</source>
        <translation>Canaux qui diffèrent</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>only in this plan</source>
        <translation>seulement dans ce plan</translation>
    </message>
    <message>
        <source>only in %1</source>
        <translation>seulement dans %1</translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation>1 différence</translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation>%1 différences</translation>
    </message>
    <message>
        <source>&amp;Take Checked</source>
        <translation>&amp;Prendre les cochés</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>%1 %2 between %3 and %4</source>
        <translation>%1 %2 entre %3 et %4</translation>
    </message>
    <message>
        <source>channel differs</source>
        <translation>canal diffère</translation>
    </message>
    <message>
        <source>channels differ</source>
        <translation>canaux diffèrent</translation>
    </message>
    <message>
        <source>Print Comparison</source>
        <translation>Imprimer la comparaison</translation>
    </message>
    <message>
        <source>To keep the comparison as a file, use Export CSV.</source>
        <translation>Pour garder la comparaison dans un fichier, utilisez « Exporter en CSV ».</translation>
    </message>
    <message>
        <source>. Check the channels to take from %1: each takes its frequency and settings from there.</source>
        <translation>. Cochez les canaux à prendre de %1 : chacun en prend sa fréquence et ses réglages.</translation>
    </message>
</context>
<context>
    <name>Confirm</name>
    <message>
        <source>Save changes to the channel plan before closing?</source>
        <translation>Enregistrer les modifications du plan de canaux avant de fermer ?</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving</source>
        <translation>Fermer &amp;sans enregistrer</translation>
    </message>
</context>
<context>
    <name>CoordinationDialog</name>
    <message>
        <source>Coordination Report: %1</source>
        <translation>Rapport de coordination : %1</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Brouillages</translation>
    </message>
    <message>
        <source>too close</source>
        <translation>trop proche</translation>
    </message>
    <message>
        <source>occupied</source>
        <translation>occupé</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>&amp;Exporter en PDF...</translation>
    </message>
    <message>
        <source>Export Coordination Report as PDF</source>
        <translation>Exporter le rapport de coordination en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Coordination Report</source>
        <translation>Imprimer le rapport de coordination</translation>
    </message>
    <message>
        <source>To keep the report as a file, use Export PDF.</source>
        <translation>Pour garder le rapport dans un fichier, utilisez « Exporter en PDF ».</translation>
    </message>
</context>
<context>
    <name>CoordinationLine</name>
    <message>
        <source>Intermodulation: %1 critical, %2 %3</source>
        <translation>Intermodulation : %1 critiques, %2 %3</translation>
    </message>
    <message>
        <source>, %1 too close</source>
        <translation>, %1 trop proches</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>avertissements</translation>
    </message>
</context>
<context>
    <name>CoordinationReport</name>
    <message>
        <source>Score %1 of 100: %2 critical %3, %4 %5, %6 %7 too close</source>
        <translation>Note %1 sur 100 : %2 %3 critiques, %4 %5, %6 %7 trop proches</translation>
    </message>
    <message>
        <source>hit</source>
        <translation>brouillage</translation>
    </message>
    <message>
        <source>hits</source>
        <translation>brouillages</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>warnings</source>
        <translation>avertissements</translation>
    </message>
    <message>
        <source>pair</source>
        <translation>paire</translation>
    </message>
    <message>
        <source>pairs</source>
        <translation>paires</translation>
    </message>
    <message>
        <source>Channel hit</source>
        <translation>Canal touché</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Lands on</source>
        <translation>Tombe sur</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>The check assumes the plan&apos;s radios transmit at once at one place: third-order (2A-B, A+B-C) and fifth-order (3A-2B) products, second-order ones where the plan spans more than an octave; a product within half a channel&apos;s width is critical, within its width a warning.</source>
        <translation>La vérification suppose que les radios du plan émettent en même temps au même endroit : produits du troisième ordre (2A-B, A+B-C) et du cinquième ordre (3A-2B), du deuxième ordre quand le plan couvre plus d&apos;une octave ; un produit à moins d&apos;une demi-largeur de canal est critique, à moins d&apos;une largeur un avertissement.</translation>
    </message>
    <message>
        <source>The plan holds no channel</source>
        <translation>Le plan ne contient aucun canal</translation>
    </message>
    <message>
        <source>Coordination report: %1</source>
        <translation>Rapport de coordination : %1</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Brouillages</translation>
    </message>
    <message>
        <source>Channels on occupied spectrum</source>
        <translation>Canaux sur un spectre occupé</translation>
    </message>
    <message>
        <source>Transmitters too close</source>
        <translation>Émetteurs trop proches</translation>
    </message>
</context>
<context>
    <name>CsvRecords</name>
    <message>
        <source>%1 is UTF-16 text, which the import does not read: save it as UTF-8, as CHIRP writes its CSV files</source>
        <translation>%1 est du texte UTF-16, que l&apos;import ne lit pas : enregistrez-le en UTF-8, comme CHIRP écrit ses fichiers CSV</translation>
    </message>
    <message>
        <source>%1, line %2: a quoted field is never closed</source>
        <translation>%1, ligne %2 : un champ entre guillemets n&apos;est jamais fermé</translation>
    </message>
</context>
<context>
    <name>CsvText</name>
    <message>
        <source>%1, line %2: the row has %3 fields, fewer than its header</source>
        <translation>%1, ligne %2 : la ligne a %3 champs, moins que son en-tête</translation>
    </message>
</context>
<context>
    <name>DirectoryRows</name>
    <message>
        <source>a %1 channel: the plan holds analog FM and AM channels</source>
        <translation>un canal %1 : le plan contient des canaux analogiques FM et AM</translation>
    </message>
    <message>
        <source>a repeater without FM (analog)%1: the plan holds analog channels</source>
        <translation>un relais sans FM (analogique)%1 : le plan contient des canaux analogiques</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>Copied %1 channels</source>
        <translation>%1 canaux copiés</translation>
    </message>
    <message>
        <source>Cut %1 channels</source>
        <translation>%1 canaux coupés</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no text</source>
        <translation>Rien à coller : le presse-papiers ne contient pas de texte</translation>
    </message>
    <message>
        <source>Undone: </source>
        <translation>Annulé : </translation>
    </message>
    <message>
        <source>Redone: </source>
        <translation>Rétabli : </translation>
    </message>
    <message>
        <source>Clean Frequency for %1</source>
        <translation>Fréquence propre pour %1</translation>
    </message>
    <message>
        <source>%1 is %2, %3 MHz</source>
        <translation>%1 est %2, %3 MHz</translation>
    </message>
    <message>
        <source>Fill with </source>
        <translation>Remplir avec </translation>
    </message>
    <message>
        <source>Filled %1 %2channels with %3 (%4): %5 of its channels may transmit</source>
        <translation>%1 canaux %2remplis avec %3 (%4) : %5 de ses canaux peuvent émettre</translation>
    </message>
    <message>
        <source>%1 of its %2 are</source>
        <translation>%1 de ses %2 sont</translation>
    </message>
    <message>
        <source>found %1 of its %2</source>
        <translation>%1 de ses %2 trouvés</translation>
    </message>
    <message>
        <source>Filled %1 channels with %2</source>
        <translation>%1 canaux remplis avec %2</translation>
    </message>
    <message>
        <source>Sort %1 channels by </source>
        <translation>Trier %1 canaux par </translation>
    </message>
    <message>
        <source>Sort by </source>
        <translation>Trier par </translation>
    </message>
    <message>
        <source>: already in that order</source>
        <translation> : déjà dans cet ordre</translation>
    </message>
    <message>
        <source>Channel Settings of </source>
        <translation>Réglages du canal </translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>each channel&apos;s</source>
        <translation>celui de chaque canal</translation>
    </message>
    <message>
        <source>Channel Settings of %1 channels</source>
        <translation>Réglages de %1 canaux</translation>
    </message>
    <message>
        <source>%1 has no kept settings</source>
        <translation>%1 n&apos;a pas de réglages gardés</translation>
    </message>
    <message>
        <source>Take Back Kept Settings</source>
        <translation>Reprendre les réglages gardés</translation>
    </message>
    <message>
        <source>Take Back Kept Settings of </source>
        <translation>Reprendre les réglages gardés de </translation>
    </message>
    <message>
        <source>Let Go of Kept Settings of </source>
        <translation>Abandonner les réglages gardés de </translation>
    </message>
    <message>
        <source>Pasted %1 channels from %2</source>
        <translation>%1 canaux collés à partir de %2</translation>
    </message>
    <message>
        <source>; %1 cut to %2 characters (see the Log)</source>
        <translation> ; %1 coupé à %2 caractères (voir le Journal)</translation>
    </message>
    <message>
        <source>1 frequency</source>
        <translation>1 fréquence</translation>
    </message>
    <message>
        <source>%1 frequencies</source>
        <translation>%1 fréquences</translation>
    </message>
    <message>
        <source>Replace the %1 entries of the channel plan with %2 channels of %3?</source>
        <translation>Remplacer les %1 entrées du plan de canaux par %2 canaux de %3 ?</translation>
    </message>
    <message>
        <source>Filled %1 clean channels with %2: %3 free of intermodulation together</source>
        <translation>%1 canaux propres remplis avec %2 : %3 sans intermodulation ensemble</translation>
    </message>
    <message>
        <source>The kept line of %1 cannot be read as settings: %2. Let Go of Kept Settings drops it.</source>
        <translation>La ligne gardée de %1 ne peut pas être lue comme réglages : %2. Abandonner les réglages gardés la supprime.</translation>
    </message>
    <message>
        <source>The frequency pasted into %1 was cut to %2 characters: no frequency needs more.</source>
        <translation>La fréquence collée dans %1 a été coupée à %2 caractères : aucune fréquence n&apos;en demande plus.</translation>
    </message>
    <message>
        <source>%1 of the %2 lines pasted lie past channel %3 and are not pasted, from &quot;%4&quot; on.</source>
        <translation>%1 des %2 lignes collées sont après le canal %3 et ne sont pas collées, à partir de « %4 ».</translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Exported %1 channels to %2</source>
        <translation>%1 canaux exportés dans %2</translation>
    </message>
    <message>
        <source>The plan holds no channel</source>
        <translation>Le plan ne contient aucun canal</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>%1 laissés de côté</translation>
    </message>
    <message>
        <source>%1 without %2</source>
        <translation>%1 sans %2</translation>
    </message>
    <message>
        <source>%1 CHIRP cannot read</source>
        <translation>%1 illisibles pour CHIRP</translation>
    </message>
    <message>
        <source>No format named %1</source>
        <translation>Aucun format nommé %1</translation>
    </message>
    <message>
        <source>Export %1 File</source>
        <translation>Exporter un fichier %1</translation>
    </message>
    <message>
        <source>%1 Files (*.%2)</source>
        <translation>Fichiers %1 (*.%2)</translation>
    </message>
    <message>
        <source>Channel card saved to </source>
        <translation>Carte des canaux enregistrée dans </translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: it only receives</source>
        <translation>%1 « %2 » : il ne fait que recevoir</translation>
    </message>
    <message>
        <source>%1, %2 to %3 MHz: a range kept out is no frequency</source>
        <translation>%1, %2 à %3 MHz : une plage tenue à l&apos;écart n&apos;est pas une fréquence</translation>
    </message>
    <message>
        <source>Exported %1 frequencies to %2</source>
        <translation>%1 fréquences exportées dans %2</translation>
    </message>
    <message>
        <source> (%1 left out)</source>
        <translation> (%1 laissés de côté)</translation>
    </message>
    <message>
        <source>Export Channel Card as PDF</source>
        <translation>Exporter la carte des canaux en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Frequency Lists (*.txt)</source>
        <translation>Listes de fréquences (*.txt)</translation>
    </message>
    <message>
        <source>WSM CSV Files (*.csv)</source>
        <translation>Fichiers CSV WSM (*.csv)</translation>
    </message>
    <message>
        <source>No export named %1</source>
        <translation>Aucun export nommé %1</translation>
    </message>
    <message>
        <source>Nothing exported: %1 can take none of the plan&apos;s channels, and %2 was not written</source>
        <translation>Rien d&apos;exporté : %1 ne peut prendre aucun des canaux du plan, et %2 n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>Nothing exported: no radio transmits at the site, and %1 was not written</source>
        <translation>Rien d&apos;exporté : aucune radio n&apos;émet sur le site, et %1 n&apos;a pas été écrit</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>its power</source>
        <translation>sa puissance</translation>
    </message>
</context>
<context>
    <name>FileRequests</name>
    <message>
        <source>No format named %1</source>
        <translation>Aucun format nommé %1</translation>
    </message>
    <message>
        <source>Frequency Files (*.cfg)</source>
        <translation>Fichiers de fréquences (*.cfg)</translation>
    </message>
    <message>
        <source>Text Files (*.txt, *.prn, *.csv)</source>
        <translation>Fichiers texte (*.txt, *.prn, *.csv)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Open From Frequency List File</source>
        <translation>Ouvrir d&apos;un fichier de liste de fréquences</translation>
    </message>
    <message>
        <source>Save to Frequency List File</source>
        <translation>Enregistrer dans un fichier de liste de fréquences</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import CHIRP CSV File</source>
        <translation>Importer un fichier CSV CHIRP</translation>
    </message>
    <message>
        <source>CHIRP CSV Files (%1)</source>
        <translation>Fichiers CSV CHIRP (%1)</translation>
    </message>
    <message>
        <source>Frequency Files and CSV Files (%1)</source>
        <translation>Fichiers de fréquences et CSV (%1)</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Add a Plan&apos;s Radios to the Site</source>
        <translation>Ajouter les radios d&apos;un plan au site</translation>
    </message>
    <message>
        <source>Add Frequencies to the Site</source>
        <translation>Ajouter des fréquences au site</translation>
    </message>
    <message>
        <source>Frequency Lists (*.txt *.csv)</source>
        <translation>Listes de fréquences (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>Exporter la comparaison</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Import Spectrum Scan</source>
        <translation>Importer un relevé de spectre</translation>
    </message>
    <message>
        <source>Spectrum Scans (*.csv)</source>
        <translation>Relevés de spectre (*.csv)</translation>
    </message>
</context>
<context>
    <name>FreqList</name>
    <message>
        <source>channel outside 1-27</source>
        <translation>canal hors de 1-27</translation>
    </message>
    <message>
        <source>frequency outside </source>
        <translation>fréquence hors de </translation>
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
Construit avec Qt %5, fonctionne avec Qt %6.
%7

%1 est un logiciel propriétaire de Quarn. Il utilise les bibliothèques Qt sous la GNU Lesser General Public License version 3 (LGPL-3.0) ; sous Windows il est livré avec elles et avec l&apos;environnement d&apos;exécution MinGW-w64 (l&apos;exception de la bibliothèque d&apos;exécution GCC, winpthreads sous licence MIT). Leurs textes de licence et l&apos;endroit de leur code source sont dans le dossier licenses des téléchargements Windows et dans le fichier copyright du paquet.

Fichier de réglages : %8
Fichier de liste actuel : %9</translation>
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
        <translation>Usage : Quarn_RadioChannel [options] [fichier] [-- fichier]
%1 prépare le plan de canaux d&apos;une radio UHF.

  fichier      un fichier de liste de fréquences à ouvrir, ou un CSV CHIRP ou RT Systems
               à importer par son aperçu
  --           tout ce qui suit est un nom de fichier, même s&apos;il commence par
               un tiret
  -h, --help   affiche ce texte
  --version    affiche la version
Les autres options sont celles de Qt (-platform, -style ...).
</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>All services</source>
        <translation>Tous les services</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Aucun service</translation>
    </message>
    <message>
        <source>Rows of %1. The checked rows become channels in Location order, up to %2%3; a row whose frequency a checked row has starts unchecked. Space checks or unchecks a row, Shift+Space or Shift+click every row from the last one checked or unchecked; Return imports.</source>
        <translation>Lignes de %1. Les lignes cochées deviennent des canaux dans l&apos;ordre de leur Location, jusqu&apos;à %2%3 ; une ligne dont une ligne cochée a déjà la fréquence commence décochée. Espace coche ou décoche une ligne, Maj+Espace ou Maj+clic toutes les lignes depuis la dernière cochée ou décochée ; Entrée importe.</translation>
    </message>
    <message>
        <source> (added to the free channels, as many as there are)</source>
        <translation> (ajoutées aux canaux libres, autant qu’il y en a)</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Lignes à importer</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Not held by the plan</source>
        <translation>Non gardé par le plan</translation>
    </message>
    <message>
        <source>Cannot be taken</source>
        <translation>Ne peut être prise</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>The row at Location %1 cannot be taken: %2.</source>
        <translation>La ligne de Location %1 ne peut être prise : %2.</translation>
    </message>
    <message>
        <source>Replace the plan</source>
        <translation>Remplacer le plan</translation>
    </message>
    <message>
        <source>Add to the free channels (%1 of them, from %2)</source>
        <translation>Ajouter aux canaux libres (%1, à partir de %2)</translation>
    </message>
    <message>
        <source>&amp;Put the rows:</source>
        <translation>&amp;Placer les lignes :</translation>
    </message>
    <message>
        <source>Check &amp;All</source>
        <translation>&amp;Tout cocher</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Rien cocher</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>The plan has %1 free channels: uncheck a row first.</source>
        <translation>Le plan a %1 canaux libres : décochez d&apos;abord une ligne.</translation>
    </message>
    <message>
        <source>The plan holds %1 channels: uncheck a row first.</source>
        <translation>Le plan contient %1 canaux : décochez d&apos;abord une ligne.</translation>
    </message>
    <message>
        <source>as Location %1</source>
        <translation>comme la Location %1</translation>
    </message>
    <message>
        <source>in the plan already</source>
        <translation>déjà dans le plan</translation>
    </message>
    <message>
        <source>%1 of %2 rows checked</source>
        <translation>%1 lignes cochées sur %2</translation>
    </message>
    <message>
        <source>; %1 rows past the first %2 are not shown</source>
        <translation> ; %1 lignes après les %2 premières ne sont pas affichées</translation>
    </message>
    <message>
        <source> %1 unchecked rows have the frequency of a checked row.</source>
        <translation> %1 lignes décochées ont la fréquence d’une ligne cochée.</translation>
    </message>
    <message>
        <source> %1 unchecked rows have a frequency the plan has.</source>
        <translation> %1 lignes décochées ont une fréquence que le plan a.</translation>
    </message>
    <message>
        <source> %1 free channels.</source>
        <translation> %1 canaux libres.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>its encoding is not certain: its UTF-16 text ends in half a character</source>
        <translation>son encodage n&apos;est pas sûr : son texte UTF-16 se termine par un demi-caractère</translation>
    </message>
    <message>
        <source>its encoding is not certain: its UTF-16 text holds a half of a character (a lone surrogate)</source>
        <translation>son encodage n&apos;est pas sûr : son texte UTF-16 contient un demi-caractère (un substitut isolé)</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB, more than a settings file holds</source>
        <translation>il dépasse %1 Kio, plus qu&apos;un fichier de réglages n&apos;en contient</translation>
    </message>
    <message>
        <source>its encoding is not certain: it holds NUL bytes, as UTF-16 text without a byte-order mark does</source>
        <translation>son encodage n&apos;est pas sûr : il contient des octets NUL, comme un texte UTF-16 sans indicateur d&apos;ordre des octets</translation>
    </message>
    <message>
        <source>%1 is not a lock file (a folder, a pipe or a device); remove it</source>
        <translation>%1 n&apos;est pas un fichier de verrou (un dossier, un tube ou un périphérique) ; supprimez-le</translation>
    </message>
    <message>
        <source>%1 is held by %2 (process %3 on %4); when that program no longer runs there, remove the lock file</source>
        <translation>%1 est tenu par %2 (processus %3 sur %4) ; quand ce programme n&apos;y tourne plus, supprimez le fichier de verrou</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programme</translation>
    </message>
    <message>
        <source>this machine</source>
        <translation>cette machine</translation>
    </message>
    <message>
        <source>What a settings write may have left is left as it is: </source>
        <translation>Ce qu&apos;une écriture des réglages a pu laisser reste tel quel : </translation>
    </message>
    <message>
        <source>with the program&apos;s settings it would be larger than %1 KiB, more than a settings file holds</source>
        <translation>avec les réglages du programme il dépasserait %1 Kio, plus qu&apos;un fichier de réglages n&apos;en contient</translation>
    </message>
</context>
<context>
    <name>Intermod</name>
    <message>
        <source>second order</source>
        <translation>deuxième ordre</translation>
    </message>
    <message>
        <source>third order</source>
        <translation>troisième ordre</translation>
    </message>
    <message>
        <source>fifth order</source>
        <translation>cinquième ordre</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>critique</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>another transmitter</source>
        <translation>un autre émetteur</translation>
    </message>
    <message>
        <source>hit by %1 = %2 MHz, %3, %4 away</source>
        <translation>touché par %1 = %2 MHz, %3, à %4</translation>
    </message>
    <message>
        <source>%1 transmits %2 from %3, closer than a channel&apos;s width</source>
        <translation>%1 émet à %2 de %3, plus près qu&apos;une largeur de canal</translation>
    </message>
</context>
<context>
    <name>OpenGd77Csv</name>
    <message>
        <source>OpenGD77&apos;s analog channels are FM or narrow FM, not %1</source>
        <translation>Les canaux analogiques d&apos;OpenGD77 sont en FM ou FM étroite, pas en %1</translation>
    </message>
    <message>
        <source>OpenGD77 has no columns for its tone %1 (a reverse tone squelch)</source>
        <translation>OpenGD77 n&apos;a pas de colonnes pour sa tonalité %1 (un squelch à tonalité inversé)</translation>
    </message>
    <message>
        <source>OpenGD77 keeps a frequency to 10 Hz, five decimals of MHz</source>
        <translation>OpenGD77 garde une fréquence à 10 Hz près, cinq décimales en MHz</translation>
    </message>
    <message>
        <source>its priority scanning (OpenGD77 skips a channel or not)</source>
        <translation>son balayage prioritaire (OpenGD77 saute un canal ou non)</translation>
    </message>
    <message>
        <source>its comment (OpenGD77 has no column for one)</source>
        <translation>son commentaire (OpenGD77 n&apos;a pas de colonne pour cela)</translation>
    </message>
    <message>
        <source>a digital (DMR) channel: the plan holds analog channels</source>
        <translation>un canal numérique (DMR) : le plan contient des canaux analogiques</translation>
    </message>
    <message>
        <source>its power %1 (Master is written: OpenGD77 names its own levels)</source>
        <translation>sa puissance %1 (Master est écrit : OpenGD77 nomme ses propres niveaux)</translation>
    </message>
    <message>
        <source>power, priority or comment</source>
        <translation>puissance, priorité ou commentaire</translation>
    </message>
</context>
<context>
    <name>PlanChecks</name>
    <message>
        <source>: Pack and Save will drop this entry</source>
        <translation> : Compacter et Enregistrer supprimeront cette entrée</translation>
    </message>
    <message>
        <source> holds the same frequency</source>
        <translation> a la même fréquence</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation> ; et %1 de plus</translation>
    </message>
</context>
<context>
    <name>PlanDocument</name>
    <message>
        <source>Comparison cancelled: </source>
        <translation>Comparaison annulée : </translation>
    </message>
    <message>
        <source>Compared with %1: the same channels</source>
        <translation>Comparé avec %1 : les mêmes canaux</translation>
    </message>
    <message>
        <source>Took %1 from %2: &quot;%3&quot;</source>
        <translation>%1 repris de %2 : « %3 »</translation>
    </message>
    <message>
        <source>Took %1 from %2</source>
        <translation>%1 repris de %2</translation>
    </message>
    <message>
        <source>Read frequencies from </source>
        <translation>Lire les fréquences de </translation>
    </message>
    <message>
        <source>Reading %1 cancelled at line %2: nothing changed</source>
        <translation>Lecture de %1 annulée à la ligne %2 : rien de changé</translation>
    </message>
    <message>
        <source>Reading cancelled: </source>
        <translation>Lecture annulée : </translation>
    </message>
    <message>
        <source>Frequencies read from file </source>
        <translation>Fréquences lues du fichier </translation>
    </message>
    <message>
        <source>Read the channels&apos; names and settings from </source>
        <translation>Noms et réglages des canaux lus de </translation>
    </message>
    <message>
        <source>Save frequencies to </source>
        <translation>Enregistrer les fréquences dans </translation>
    </message>
    <message>
        <source>Saving %1 failed: it and %2 are as they were</source>
        <translation>L&apos;enregistrement de %1 a échoué : lui et %2 sont comme avant</translation>
    </message>
    <message>
        <source>Saving %1 failed, and %2 could not be put back: it holds the new plan, the other file the old one</source>
        <translation>L&apos;enregistrement de %1 a échoué, et %2 n&apos;a pu être remis : il contient le nouveau plan, l&apos;autre fichier l&apos;ancien</translation>
    </message>
    <message>
        <source>%1 was not the program&apos;s to replace: it is kept as %2</source>
        <translation>%1 n&apos;était pas au programme de remplacer : il est gardé comme %2</translation>
    </message>
    <message>
        <source>%1 lines kept from %2 when it was read no longer fit in it (%3 KiB at most) and are not written</source>
        <translation>%1 lignes gardées de %2 à sa lecture n&apos;y tiennent plus (%3 Kio au plus) et ne sont pas écrites</translation>
    </message>
    <message>
        <source>%1 %2 written as %3: the list file holds four decimals</source>
        <translation>%1 %2 écrit comme %3 : le fichier de liste garde quatre décimales</translation>
    </message>
    <message>
        <source>Frequency list saved to </source>
        <translation>Liste de fréquences enregistrée dans </translation>
    </message>
    <message>
        <source>Read the list file %1 at start</source>
        <translation>Fichier de liste %1 lu au démarrage</translation>
    </message>
    <message>
        <source>The list file %1 is not there: the USA Standard list is shown</source>
        <translation>Le fichier de liste %1 n&apos;est pas là : la liste Standard USA est affichée</translation>
    </message>
    <message>
        <source>The plan of %1 that was not saved is back, unsaved</source>
        <translation>Le plan de %1 qui n&apos;avait pas été enregistré est revenu, non enregistré</translation>
    </message>
    <message>
        <source>Recovered the unsaved plan of </source>
        <translation>Plan non enregistré récupéré de </translation>
    </message>
    <message>
        <source>Drop one file at a time</source>
        <translation>Déposez un fichier à la fois</translation>
    </message>
    <message>
        <source>Only a file on this computer can be opened: </source>
        <translation>Seul un fichier de cet ordinateur peut être ouvert : </translation>
    </message>
    <message>
        <source>A folder cannot be opened: </source>
        <translation>Un dossier ne peut pas être ouvert : </translation>
    </message>
    <message>
        <source>Export left out </source>
        <translation>L&apos;export a laissé de côté </translation>
    </message>
    <message>
        <source>Reading failed: </source>
        <translation>Lecture échouée : </translation>
    </message>
    <message>
        <source>Import of %1: the file has no rows, only its header: nothing changed</source>
        <translation>Import de %1 : le fichier n&apos;a pas de lignes, seulement son en-tête : rien de changé</translation>
    </message>
    <message>
        <source>No rows to import in </source>
        <translation>Aucune ligne à importer dans </translation>
    </message>
    <message>
        <source>Import of %1 cancelled: nothing changed</source>
        <translation>Import de %1 annulé : rien de changé</translation>
    </message>
    <message>
        <source>Import cancelled: </source>
        <translation>Import annulé : </translation>
    </message>
    <message>
        <source>Imported %1 %2 from %3 (%4 left out)</source>
        <translation>%1 %2 importé(s) de %3 (%4 laissé(s) de côté)</translation>
    </message>
    <message>
        <source>No printer is installed</source>
        <translation>Aucune imprimante n&apos;est installée</translation>
    </message>
    <message>
        <source>Channel card printed</source>
        <translation>Carte des canaux imprimée</translation>
    </message>
    <message>
        <source>Pack removed %1 &quot;%2&quot;: %3</source>
        <translation>Tasser a retiré %1 « %2 » : %3</translation>
    </message>
    <message>
        <source>The site: </source>
        <translation>Le site : </translation>
    </message>
    <message>
        <source>Nothing added to the site: </source>
        <translation>Rien ajouté au site : </translation>
    </message>
    <message>
        <source>Added to the site: the %1 transmitters of %2</source>
        <translation>Ajoutés au site : les %1 émetteurs de %2</translation>
    </message>
    <message>
        <source>%1, %2: not added to the site</source>
        <translation>%1, %2 : non ajouté au site</translation>
    </message>
    <message>
        <source>Nothing added to the site: %1 holds no frequency%2</source>
        <translation>Rien ajouté au site : %1 ne contient aucune fréquence%2</translation>
    </message>
    <message>
        <source>Added to the site: %1 frequencies of %2</source>
        <translation>Ajoutées au site : %1 fréquences de %2</translation>
    </message>
    <message>
        <source>%1: %2 lines hold no levels of a scan and are left out, the first line %3</source>
        <translation>%1 : %2 lignes ne contiennent pas de niveaux d&apos;un relevé et sont laissées de côté, la première ligne %3</translation>
    </message>
    <message>
        <source>Scan not taken: </source>
        <translation>Relevé non pris : </translation>
    </message>
    <message>
        <source>Compare With %1: Choose Rows</source>
        <translation>Comparer avec %1 : choisir les lignes</translation>
    </message>
    <message>
        <source>The plan and %1 hold the same channels</source>
        <translation>Le plan et %1 contiennent les mêmes canaux</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Compared with %1: %2 %3 differ</source>
        <translation>Comparé avec %1 : %2 %3 diffèrent</translation>
    </message>
    <message>
        <source>%1 Channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>Take %1 from %2</source>
        <translation>Prendre %1 de %2</translation>
    </message>
    <message>
        <source>Reading %1 failed at line %2: nothing changed</source>
        <translation>La lecture de %1 a échoué à la ligne %2 : rien de changé</translation>
    </message>
    <message>
        <source>Reading %1 failed: nothing changed</source>
        <translation>La lecture de %1 a échoué : rien de changé</translation>
    </message>
    <message>
        <source>Recover Unsaved Plan</source>
        <translation>Récupérer le plan non enregistré</translation>
    </message>
    <message>
        <source>.

Left out:
</source>
        <translation>.

Laissés de côté :
</translation>
    </message>
    <message>
        <source>Import %1: Choose Rows</source>
        <translation>Import %1 : choisir les lignes</translation>
    </message>
    <message>
        <source>Import into Free Channels</source>
        <translation>Importer dans les canaux libres</translation>
    </message>
    <message>
        <source>Print Channel Card</source>
        <translation>Imprimer la carte des canaux</translation>
    </message>
    <message>
        <source>Nothing added to the site: no channel of %1 transmits</source>
        <translation>Rien ajouté au site : aucun canal de %1 n&apos;émet</translation>
    </message>
    <message>
        <source> (%1 lines not read: see the log)</source>
        <translation> (%1 lignes non lues : voir le journal)</translation>
    </message>
    <message>
        <source>channel</source>
        <translation>canal</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canaux</translation>
    </message>
    <message>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>%1 is not a frequency list file. Replace it with the channel plan?</source>
        <translation>%1 n&apos;est pas un fichier de liste de fréquences. Le remplacer par le plan de canaux ?</translation>
    </message>
    <message>
        <source>%1 already exists, and the plan shown is not from it. Replace it with the channel plan?</source>
        <translation>%1 existe déjà, et le plan affiché n&apos;en vient pas. Le remplacer par le plan de canaux ?</translation>
    </message>
    <message>
        <source>%1 was not written by this program. Keep it as %2 and save the channels&apos; names and settings in its place?</source>
        <translation>%1 n&apos;a pas été écrit par ce programme. Le garder sous %2 et enregistrer les noms et réglages des canaux à sa place ?</translation>
    </message>
    <message>
        <source>No printer is installed. To keep the card as a file, use File &gt; Export Channel Card as PDF.</source>
        <translation>Aucune imprimante n&apos;est installée. Pour garder la carte dans un fichier, utilisez Fichier &gt; Exporter la carte des canaux en PDF.</translation>
    </message>
    <message>
        <source>Scan of %1: %2 lines of levels, occupied above %3 (its noise floor %4)</source>
        <translation>Relevé de %1 : %2 lignes de niveaux, occupé au-dessus de %3 (son bruit de fond %4)</translation>
    </message>
</context>
<context>
    <name>PlanTool</name>
    <message>
        <source>%1 holds no memory to import</source>
        <translation>%1 ne contient aucune mémoire à importer</translation>
    </message>
    <message>
        <source>%1: its name does not say its format (%2): say it with --to</source>
        <translation>%1 : son nom ne dit pas son format (%2) : indiquez-le avec --to</translation>
    </message>
    <message>
        <source>%1 exists and is no list file: it is left as it is</source>
        <translation>%1 existe et n&apos;est pas un fichier de liste : il reste tel quel</translation>
    </message>
    <message>
        <source>not written: the site&apos;s %1, which %2 has no place for; %3 keeps them</source>
        <translation>non écrits : les %1 du site, pour lesquels %2 n&apos;a pas de place ; %3 les garde</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>laissé de côté</translation>
    </message>
    <message>
        <source>written without </source>
        <translation>écrit sans </translation>
    </message>
    <message>
        <source>CHIRP cannot read</source>
        <translation>illisible pour CHIRP</translation>
    </message>
    <message>
        <source>%1 was not written: %2 takes none of the plan&apos;s channels</source>
        <translation>%1 n&apos;a pas été écrit : %2 ne prend aucun des canaux du plan</translation>
    </message>
    <message>
        <source>%1 channels written to %2</source>
        <translation>%1 canaux écrits dans %2</translation>
    </message>
    <message>
        <source>transmits nowhere: %1</source>
        <translation>n&apos;émet nulle part : %1</translation>
    </message>
    <message>
        <source>%1: %2 findings, read as %3</source>
        <translation>%1 : %2 constats, lu comme %3</translation>
    </message>
    <message>
        <source>, at a site with %1 other transmitters</source>
        <translation>, sur un site avec %1 autres émetteurs</translation>
    </message>
    <message>
        <source>, on the scan of %1 above %2 (its noise floor %3)</source>
        <translation>, sur le relevé de %1 au-dessus de %2 (son plancher de bruit %3)</translation>
    </message>
    <message>
        <source>Channel card saved to </source>
        <translation>Carte des canaux enregistrée dans </translation>
    </message>
    <message>
        <source>Coordination report saved to </source>
        <translation>Rapport de coordination enregistré dans </translation>
    </message>
    <message>
        <source>%1 wants a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 is no option of %2</source>
        <translation>%1 n&apos;est pas une option de %2</translation>
    </message>
    <message>
        <source>%1 takes %2 files</source>
        <translation>%1 prend %2 fichiers</translation>
    </message>
    <message>
        <source>%1 takes no such option</source>
        <translation>%1 ne prend pas cette option</translation>
    </message>
    <message>
        <source>no job given</source>
        <translation>aucune tâche donnée</translation>
    </message>
    <message>
        <source>%1 is no job of quarn-plan</source>
        <translation>%1 n&apos;est pas une tâche de quarn-plan</translation>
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
        <translation>usage : quarn-plan convert IN OUT [--to %1]
        quarn-plan check FILE [--with OTHER]... [--scan SCAN [--threshold DB]]
                         [--region R] [--gmrs-licence]
        quarn-plan card FILE OUT.pdf
        quarn-plan report FILE OUT.pdf [--scan SCAN [--threshold DB]]
        quarn-plan --help | --version

Un FILE est un fichier de liste (lu avec son compagnon .channels) ou un CSV que
l&apos;import lit (%2), reconnu à son contenu.
convert écrit OUT dans le format que dit son nom (.cfg ou .frq un fichier de liste,
.csv celui de CHIRP), sauf si --to le dit. check écrit une ligne par constat et
sort avec 1 s&apos;il y en a ; chaque OTHER est un plan dont les radios émettent sur le
même site, SCAN un relevé du site, CSV de rtl_power, hackrf_sweep, RF Explorer ou
WSM (occupé au-dessus de DB, sinon de son plancher de bruit plus 10 dB). R est us,
canada, europe, uk, au, nz ou international (sinon la région des préférences du
programme). Les erreurs sortent avec 2.
</translation>
    </message>
    <message>
        <source>--to %1: the formats are %2</source>
        <translation>--to %1 : les formats sont %2</translation>
    </message>
    <message>
        <source>%1: %2 lines hold no levels of a scan and are left out, the first line %3</source>
        <translation>%1 : %2 lignes ne contiennent pas de niveaux d&apos;un relevé et sont laissées de côté, la première ligne %3</translation>
    </message>
    <message>
        <source>--threshold %1: a level in dB, for a --scan</source>
        <translation>--threshold %1 : un niveau en dB, pour un --scan</translation>
    </message>
    <message>
        <source>--region %1: the regions are us, canada, europe, uk, au, nz and international</source>
        <translation>--region %1 : les régions sont us, canada, europe, uk, au, nz et international</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>As the system: %1</source>
        <translation>Comme le système : %1</translation>
    </message>
    <message>
        <source>&amp;Region:</source>
        <translation>&amp;Région :</translation>
    </message>
    <message>
        <source>I hold a US &amp;GMRS licence</source>
        <translation>J&apos;ai une licence &amp;GMRS des États-Unis</translation>
    </message>
    <message>
        <source>The region decides how a frequency whose meaning differs from place to place is read (156.050 MHz is the US simplex marine 01A, elsewhere the ITU pair 01), and so what the Service column says and how the export writes it. A GMRS licensee&apos;s shared FRS/GMRS channels are exported as GMRS, in wide FM.</source>
        <translation>La région décide comment se lit une fréquence dont le sens change d&apos;un lieu à l&apos;autre (156,050 MHz est aux États-Unis le canal marine simplex 01A, ailleurs la paire UIT 01), donc ce que dit la colonne Service et comment l&apos;export l&apos;écrit. Les canaux FRS/GMRS partagés d&apos;un titulaire de licence GMRS sont exportés en GMRS, en FM large.</translation>
    </message>
    <message>
        <source>Mark &amp;intermodulation in the channel table</source>
        <translation>Marquer l&apos;&amp;intermodulation dans la table des canaux</translation>
    </message>
    <message>
        <source>The check assumes the plan&apos;s radios transmit at once at one place (a fleet, an event, a net). For one radio&apos;s scan list, turn it off.</source>
        <translation>La vérification suppose que les radios du plan émettent en même temps au même endroit (une flotte, un événement, un réseau). Pour la liste de balayage d&apos;une seule radio, désactivez-la.</translation>
    </message>
    <message>
        <source>Half a channel&apos;s width critical, a width a warning</source>
        <translation>Une demi-largeur de canal critique, une largeur un avertissement</translation>
    </message>
    <message>
        <source>Stricter: twice those distances</source>
        <translation>Plus strict : le double de ces distances</translation>
    </message>
    <message>
        <source>&amp;Distances:</source>
        <translation>&amp;Distances :</translation>
    </message>
    <message>
        <source>The language changes when the program starts next.</source>
        <translation>La langue change au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Cannot print to %1: Not a regular file</source>
        <translation>Impossible d&apos;imprimer vers %1 : ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No printer is installed. </source>
        <translation>Aucune imprimante n&apos;est installée. </translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Import Spectrum Scan</source>
        <translation>Importer un relevé de spectre</translation>
    </message>
    <message>
        <source>The spectrum of %1 is occupied above (dBm):
its noise floor is %2.</source>
        <translation>Le spectre de %1 est occupé au-dessus de (dBm) :
son plancher de bruit est %2.</translation>
    </message>
    <message>
        <source>Print Channel Card</source>
        <translation>Imprimer la carte des canaux</translation>
    </message>
</context>
<context>
    <name>ReadProgress</name>
    <message>
        <source>Reading failed: </source>
        <translation>Lecture échouée : </translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Lecture de %1 ...</translation>
    </message>
    <message>
        <source>Reading %1, input ignored until it ends</source>
        <translation>Lecture de %1, saisie ignorée jusqu&apos;à la fin</translation>
    </message>
</context>
<context>
    <name>ReadReports</name>
    <message>
        <source>%1 of %2 lines set no channel: %3</source>
        <translation>%1 lignes sur %2 ne définissent aucun canal : %3</translation>
    </message>
    <message>
        <source>no line sets a channel (%1 lines, all blank or comments)</source>
        <translation>aucune ligne ne définit de canal (%1 lignes, toutes vides ou commentaires)</translation>
    </message>
    <message>
        <source>%1 carriage returns without a line feed: such line ends are not ours, and the lines they end read as one</source>
        <translation>%1 retours chariot sans saut de ligne : ces fins de ligne ne sont pas les nôtres, et les lignes qu&apos;elles terminent se lisent comme une seule</translation>
    </message>
    <message>
        <source>Import of %1: %2</source>
        <translation>Import de %1 : %2</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>non coché</translation>
    </message>
    <message>
        <source>past channel 27 or with a frequency taken already</source>
        <translation>après le canal 27 ou avec une fréquence déjà prise</translation>
    </message>
    <message>
        <source>past channel 27</source>
        <translation>après le canal 27</translation>
    </message>
    <message>
        <source>Import: %1 lines end in a carriage return alone (old Mac line ends), read as line ends, as CHIRP reads them</source>
        <translation>Import : %1 lignes se terminent par un retour chariot seul (anciennes fins de ligne Mac), lues comme fins de ligne, comme CHIRP les lit</translation>
    </message>
    <message>
        <source>Import: %1 lines are not UTF-8 text, read as Latin-1 (Western European): check their names</source>
        <translation>Import : %1 lignes ne sont pas du texte UTF-8, lues en Latin-1 (Europe occidentale) : vérifiez leurs noms</translation>
    </message>
    <message>
        <source>Import of %1 took no row: nothing changed</source>
        <translation>L&apos;import de %1 n&apos;a pris aucune ligne : rien n&apos;a changé</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>lines %1</source>
        <translation>lignes %1</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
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
        <translation>%1 depuis Location %2 (ligne %3) : %4</translation>
    </message>
    <message>
        <source>; dropped </source>
        <translation> ; abandonné : </translation>
    </message>
</context>
<context>
    <name>RtSystemsCsv</name>
    <message>
        <source>it is received only, and RT Systems&apos; CSV has no way to keep a radio from transmitting</source>
        <translation>il est en réception seule, et le CSV de RT Systems ne peut pas empêcher une radio d&apos;émettre</translation>
    </message>
    <message>
        <source>RT Systems&apos; CSV has no mode %1 (FM, narrow FM, AM)</source>
        <translation>Le CSV de RT Systems n&apos;a pas de mode %1 (FM, FM étroite, AM)</translation>
    </message>
    <message>
        <source>RT Systems&apos; Tone Mode has no value for its tone %1 (it holds None, Tone, T Sql, and DCS of normal polarity)</source>
        <translation>Le Tone Mode de RT Systems n&apos;a pas de valeur pour sa tonalité %1 (il connaît None, Tone, T Sql et DCS de polarité normale)</translation>
    </message>
    <message>
        <source>its DCS row: CHIRP&apos;s reader of RT Systems files refuses DCS, so CHIRP cannot read this row of the file</source>
        <translation>sa ligne DCS : le lecteur de fichiers RT Systems de CHIRP refuse le DCS, CHIRP ne peut donc pas lire cette ligne du fichier</translation>
    </message>
    <message>
        <source>its Half Dev On (narrow FM): CHIRP&apos;s reader of RT Systems files reads it as a mode no memory takes, so CHIRP cannot read this row of the file</source>
        <translation>son Half Dev On (FM étroite) : le lecteur de fichiers RT Systems de CHIRP le lit comme un mode qu&apos;aucune mémoire ne prend, CHIRP ne peut donc pas lire cette ligne du fichier</translation>
    </message>
    <message>
        <source>its power %1: RT Systems names a radio&apos;s own power levels, not watts</source>
        <translation>sa puissance %1 : RT Systems nomme les niveaux de puissance propres à une radio, pas des watts</translation>
    </message>
</context>
<context>
    <name>Scan</name>
    <message>
        <source>occupied in the scan: %1 at %2 MHz</source>
        <translation>occupé dans le balayage : %1 à %2 MHz</translation>
    </message>
</context>
<context>
    <name>ScanFile</name>
    <message>
        <source>%1 is no spectrum scan: no line of it holds levels as rtl_power, hackrf_sweep, RF Explorer or WSM writes them</source>
        <translation>%1 n&apos;est pas un relevé de spectre : aucune de ses lignes ne contient de niveaux comme rtl_power, hackrf_sweep, RF Explorer ou WSM les écrivent</translation>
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
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>Canada</translation>
    </message>
    <message>
        <source>Europe (CEPT)</source>
        <translation>Europe (CEPT)</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>Royaume-Uni</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>Australie</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>Nouvelle-Zélande</translation>
    </message>
    <message>
        <source>coast station, ship %1</source>
        <translation>station côtière, navire %1</translation>
    </message>
    <message>
        <source>repeater output, input %1</source>
        <translation>sortie de relais, entrée %1</translation>
    </message>
    <message>
        <source>ship side, coast station on %1 MHz</source>
        <translation>côté navire, station côtière sur %1 MHz</translation>
    </message>
    <message>
        <source>repeater input of %1</source>
        <translation>entrée de relais de %1</translation>
    </message>
    <message>
        <source>receive only: not a service of %1 (%2: %3)</source>
        <translation>réception seule : pas un service de %1 (%2 : %3)</translation>
    </message>
    <message>
        <source>receive only</source>
        <translation>réception seule</translation>
    </message>
    <message>
        <source>data only</source>
        <translation>données seulement</translation>
    </message>
    <message>
        <source>emergency only</source>
        <translation>urgences seulement</translation>
    </message>
    <message>
        <source>USA and Canada, receive only</source>
        <translation>États-Unis et Canada, réception seule</translation>
    </message>
    <message>
        <source>worldwide, receive only</source>
        <translation>mondial, réception seule</translation>
    </message>
    <message>
        <source>USA, licence-free</source>
        <translation>États-Unis, sans licence</translation>
    </message>
    <message>
        <source>USA, licence needed</source>
        <translation>États-Unis, licence requise</translation>
    </message>
    <message>
        <source>Canada, licence-exempt, no repeaters</source>
        <translation>Canada, exempté de licence, sans relais</translation>
    </message>
    <message>
        <source>Europe and India, licence-free</source>
        <translation>Europe et Inde, sans licence</translation>
    </message>
    <message>
        <source>Europe, licence-free, digital</source>
        <translation>Europe, sans licence, numérique</translation>
    </message>
    <message>
        <source>Europe, licence-free where national rules allow voice</source>
        <translation>Europe, sans licence là où les règles nationales permettent la voix</translation>
    </message>
    <message>
        <source>Sweden, licence-free</source>
        <translation>Suède, sans licence</translation>
    </message>
    <message>
        <source>Germany, licence-free</source>
        <translation>Allemagne, sans licence</translation>
    </message>
    <message>
        <source>Germany, licence-free, digital</source>
        <translation>Allemagne, sans licence, numérique</translation>
    </message>
    <message>
        <source>China, licence-free</source>
        <translation>Chine, sans licence</translation>
    </message>
    <message>
        <source>USA</source>
        <translation>États-Unis</translation>
    </message>
    <message>
        <source>international</source>
        <translation>international</translation>
    </message>
    <message>
        <source>Australia, licence-free</source>
        <translation>Australie, sans licence</translation>
    </message>
    <message>
        <source>New Zealand, licence-free</source>
        <translation>Nouvelle-Zélande, sans licence</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>Reading configuration from </source>
        <translation>Lecture de la configuration de </translation>
    </message>
    <message>
        <source>Not remembered: the list file&apos;s path holds a line break: </source>
        <translation>Non retenu : le chemin du fichier de liste contient un saut de ligne : </translation>
    </message>
    <message>
        <source>The settings are not written to %1, which is left as it is: %2</source>
        <translation>Les préférences ne sont pas écrites dans %1, laissé tel quel : %2</translation>
    </message>
    <message>
        <source>Started with %1 files: only the first is opened, %2</source>
        <translation>Démarré avec %1 fichiers : seul le premier est ouvert, %2</translation>
    </message>
    <message>
        <source>The unsaved plan is kept in %1 for the next start</source>
        <translation>Le plan non enregistré est gardé dans %1 pour le prochain démarrage</translation>
    </message>
    <message>
        <source>The kept name and settings of %1 cannot be read back</source>
        <translation>Le nom et les réglages gardés de %1 ne peuvent être relus</translation>
    </message>
    <message>
        <source>%1 holds no plan that can be read back: it is left as it is</source>
        <translation>%1 ne contient aucun plan relisible : il reste tel quel</translation>
    </message>
    <message>
        <source>The unsaved plan kept in %1 was not wanted</source>
        <translation>Le plan non enregistré gardé dans %1 n&apos;a pas été voulu</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB, more than a settings file holds: nothing is read from it, and it is left as it is at close</source>
        <translation>%1 dépasse %2 Kio, plus qu&apos;un fichier de réglages n&apos;en contient : rien n&apos;en est lu, et il reste tel quel à la fermeture</translation>
    </message>
    <message>
        <source>The file name %1 is not text in the system&apos;s encoding (UTF-8): the program cannot open a file of that name. Rename the file and open it again.</source>
        <translation>Le nom de fichier %1 n&apos;est pas du texte dans l&apos;encodage du système (UTF-8) : le programme ne peut pas ouvrir un fichier de ce nom. Renommez le fichier et ouvrez-le de nouveau.</translation>
    </message>
    <message>
        <source>The channel plan of %1 was not saved when the program was ended last time. Open the copy that was kept?</source>
        <translation>Le plan de canaux de %1 n&apos;était pas enregistré quand le programme a été fermé la dernière fois. Ouvrir la copie gardée ?</translation>
    </message>
    <message>
        <source>%1 more unsaved plans kept when the program was ended wait for the next start</source>
        <translation>%1 autres plans non enregistrés gardés à la fermeture attendent le prochain démarrage</translation>
    </message>
</context>
<context>
    <name>Site</name>
    <message>
        <source>%1 other transmitters</source>
        <translation>%1 autres émetteurs</translation>
    </message>
    <message>
        <source>, %1 ranges kept out</source>
        <translation>, %1 plages exclues</translation>
    </message>
    <message>
        <source>Kept out of the plan at the site: %1, %2 to %3 MHz</source>
        <translation>Exclu du plan sur le site : %1, %2 à %3 MHz</translation>
    </message>
    <message>
        <source>line %1: %2 numbers no TV channel %3%4</source>
        <translation>ligne %1 : %2 n&apos;a pas de canal TV %3%4</translation>
    </message>
    <message>
        <source> (choose your region)</source>
        <translation> (choisissez votre région)</translation>
    </message>
    <message>
        <source> (only %1)</source>
        <translation> (seulement %1)</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is no frequency in MHz</source>
        <translation>ligne %1 : « %2 » n&apos;est pas une fréquence en MHz</translation>
    </message>
</context>
<context>
    <name>SiteDialog</name>
    <message>
        <source>Other Transmitters at the Site</source>
        <translation>Autres émetteurs du site</translation>
    </message>
    <message>
        <source>What else transmits where the plan is used: the intermodulation check counts each of these with the plan&apos;s own transmitters, and names it in the channels it hits.
A carrier a line, its frequency in MHz and a name (&quot;462.600000 Security 3&quot;); a line &quot;[Security]&quot; starts a group, &quot;[Stage B] zone&quot; a zone of its own, whose products do not reach the plan.
A range kept out of the plan a line too, in MHz (&quot;606.000000-614.000000 Radio astronomy&quot;) or a TV channel of your region by number (&quot;TV 14&quot;).</source>
        <translation>Ce qui émet aussi là où le plan sert : la vérification d&apos;intermodulation compte chacun avec les émetteurs du plan, et le nomme dans les canaux qu&apos;il touche.
Une porteuse par ligne, sa fréquence en MHz et un nom (« 462.600000 Security 3 ») ; une ligne « [Security] » commence un groupe, « [Stage B] zone » une zone à part, dont les produits n&apos;atteignent pas le plan.
Une plage tenue hors du plan, une ligne aussi, en MHz (« 606.000000-614.000000 Radioastronomie ») ou un canal TV de votre région par son numéro (« TV 14 »).</translation>
    </message>
    <message>
        <source>Other transmitters</source>
        <translation>Autres émetteurs</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation> ; et %1 de plus</translation>
    </message>
    <message>
        <source>Not read: </source>
        <translation>Non lu : </translation>
    </message>
</context>
<context>
    <name>SiteLists</name>
    <message>
        <source>line %1: &quot;%2&quot; is no frequency in kHz</source>
        <translation>ligne %1 : « %2 » n&apos;est pas une fréquence en kHz</translation>
    </message>
    <message>
        <source>%1 is no list of frequencies: it is larger than %2 MiB</source>
        <translation>%1 n&apos;est pas une liste de fréquences : il dépasse %2 Mio</translation>
    </message>
    <message>
        <source>%1 is no list of frequencies: it is not UTF-8 text</source>
        <translation>%1 n&apos;est pas une liste de fréquences : ce n&apos;est pas du texte UTF-8</translation>
    </message>
</context>
<context>
    <name>SpectrumView</name>
    <message>
        <source>The plan on the frequency axis</source>
        <translation>Le plan sur l&apos;axe des fréquences</translation>
    </message>
</context>
<context>
    <name>StringGrid</name>
    <message>
        <source>Channel table</source>
        <translation>Tableau des canaux</translation>
    </message>
</context>
<context>
    <name>TableStep</name>
    <message>
        <source>Naming </source>
        <translation>Nommage de </translation>
    </message>
    <message>
        <source>Typing in </source>
        <translation>Saisie dans </translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Cannot move</source>
        <translation>Impossible de déplacer</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Impossible d&apos;enregistrer</translation>
    </message>
    <message>
        <source>Removed %1, left by a save that did not end</source>
        <translation>%1 supprimé, laissé par un enregistrement qui n&apos;a pas abouti</translation>
    </message>
    <message>
        <source>%1, left by a save that did not end, cannot be removed</source>
        <translation>%1, laissé par un enregistrement qui n&apos;a pas abouti, ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>%1 cannot be put back as %2: %3</source>
        <translation>%1 ne peut pas être remis en %2 : %3</translation>
    </message>
    <message>
        <source>%1, new in a save that did not end, cannot be removed</source>
        <translation>%1, nouveau dans un enregistrement qui n&apos;a pas abouti, ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>Cannot open</source>
        <translation>Impossible d&apos;ouvrir</translation>
    </message>
    <message>
        <source>A save of %1 that did not end was undone: its files are as they were before it</source>
        <translation>Un enregistrement de %1 qui n&apos;a pas abouti a été annulé : ses fichiers sont comme avant</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot read</source>
        <translation>Impossible de lire</translation>
    </message>
    <message>
        <source>Cannot create</source>
        <translation>Impossible de créer</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Impossible d&apos;écrire</translation>
    </message>
    <message>
        <source>Cannot write, and cannot put the old content back into</source>
        <translation>Impossible d&apos;écrire, et impossible de remettre l&apos;ancien contenu dans</translation>
    </message>
    <message>
        <source>Unable to create directory</source>
        <translation>Impossible de créer le dossier</translation>
    </message>
</context>
<context>
    <name>TfQuarn_UHF_Radio</name>
    <message>
        <source>Nothing is typed in the %1 column: a frequency goes in Frequency, a name in Name, the rest in Edit &gt; Channel Settings</source>
        <translation>On ne tape rien dans la colonne %1 : une fréquence va dans Fréquence, un nom dans Nom, le reste dans Édition &gt; Réglages du canal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Prêt...</translation>
    </message>
    <message>
        <source>Close &amp;Without Saving Settings</source>
        <translation>Fermer &amp;sans enregistrer les préférences</translation>
    </message>
    <message>
        <source>The user guide is not installed with the program</source>
        <translation>Le guide de l&apos;utilisateur n&apos;est pas installé avec le programme</translation>
    </message>
    <message>
        <source>No browser opened the user guide %1</source>
        <translation>Aucun navigateur n&apos;a ouvert le guide %1</translation>
    </message>
    <message>
        <source>About </source>
        <translation>À propos de </translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Tones</source>
        <translation>&amp;Tonalités</translation>
    </message>
    <message>
        <source>&amp;Duplex</source>
        <translation>&amp;Duplex</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>&amp;Puissance</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Saut</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Fill &amp;with Service</source>
        <translation>Remplir a&amp;vec un service</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>T&amp;rier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Clear Recent</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>Clean Channels &amp;Only</source>
        <translation>Canaux &amp;propres seulement</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affi&amp;chage</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>xdg-open ended abnormally</source>
        <translation>xdg-open s&apos;est terminé anormalement</translation>
    </message>
    <message>
        <source>xdg-open ended with exit code %1</source>
        <translation>xdg-open s&apos;est terminé avec le code de sortie %1</translation>
    </message>
</context>
</TS>
