<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CharacterFiles</name>
    <message>
        <source>Cannot save a character file: no file was named; nothing was written.</source>
        <translation>Die Charakterdatei kann nicht gespeichert werden: Es wurde keine Datei angegeben; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot load a character file: no file was named.</source>
        <translation>Die Charakterdatei kann nicht geladen werden: Es wurde keine Datei angegeben.</translation>
    </message>
    <message>
        <source>it declares the encoding &quot;%1&quot;, which this program does not know</source>
        <extracomment>Why a file cannot be read. %1: the encoding name the file&apos;s XML declaration gives (e.g. EBCDIC-FR).</extracomment>
        <translation>Sie gibt die Kodierung „%1“ an, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>the file is not well-formed XML: %1</source>
        <extracomment>Why a file cannot be read. %1: the XML parser&apos;s own description of the fault, in English.</extracomment>
        <translation>Die Datei ist kein wohlgeformtes XML: %1</translation>
    </message>
    <message>
        <source>the character reference %1 names no character</source>
        <extracomment>Why a file cannot be read. %1: the reference as written in the file, e.g. &amp;#x110000;.</extracomment>
        <translation>Der Zeichenverweis %1 bezeichnet kein Zeichen</translation>
    </message>
    <message>
        <source>the character reference %1 stands for a NUL character, which XML does not allow</source>
        <extracomment>Why a file cannot be read. %1: the reference as written in the file, e.g. &amp;#0;.</extracomment>
        <translation>Der Zeichenverweis %1 steht für ein NUL-Zeichen, das XML nicht erlaubt</translation>
    </message>
    <message>
        <source>the entity %1 is not declared; a character file knows only &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; and character references</source>
        <extracomment>Why a file cannot be read. %1: the entity as written in the file, e.g. &amp;nbsp;.</extracomment>
        <translation>Die Entität %1 ist nicht deklariert; eine Charakterdatei kennt nur &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; und Zeichenverweise</translation>
    </message>
    <message>
        <source>an &quot;&amp;&quot; starts no reference; the character itself is written &quot;&amp;amp;&quot;</source>
        <translation>Ein „&amp;“ beginnt keinen Verweis; das Zeichen selbst wird „&amp;amp;“ geschrieben</translation>
    </message>
    <message>
        <source>a second element &lt;%1&gt; follows the root element</source>
        <extracomment>Why a file cannot be read. %1: an XML element name, kept in English.</extracomment>
        <translation>Auf das Wurzelelement folgt ein zweites Element &lt;%1&gt;</translation>
    </message>
    <message>
        <source>text stands outside the root element</source>
        <translation>Text steht außerhalb des Wurzelelements</translation>
    </message>
    <message>
        <source>the XML declaration is not at the start</source>
        <translation>Die XML-Deklaration steht nicht am Anfang</translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation>Die Datei enthält kein XML-Element</translation>
    </message>
    <message>
        <source>element &lt;%1&gt; has the attribute &quot;%2&quot; twice</source>
        <extracomment>Why a file cannot be read. %1: an XML element name; %2: an attribute name; both kept in English.</extracomment>
        <translation>Das Element &lt;%1&gt; hat das Attribut „%2“ zweimal</translation>
    </message>
    <message>
        <source>a &quot;&lt;&quot; starts nothing XML knows</source>
        <translation>Ein „&lt;“ beginnt nichts, was XML kennt</translation>
    </message>
    <message>
        <source>the XML declaration or a processing instruction is malformed or not closed</source>
        <translation>Die XML-Deklaration oder eine Verarbeitungsanweisung ist fehlerhaft oder nicht geschlossen</translation>
    </message>
    <message>
        <source>a comment is malformed or not closed</source>
        <translation>Ein Kommentar ist fehlerhaft oder nicht geschlossen</translation>
    </message>
    <message>
        <source>a CDATA section is malformed or not closed</source>
        <translation>Ein CDATA-Abschnitt ist fehlerhaft oder nicht geschlossen</translation>
    </message>
    <message>
        <source>the document type declaration is malformed or not closed</source>
        <translation>Die Dokumenttyp-Deklaration ist fehlerhaft oder nicht geschlossen</translation>
    </message>
    <message>
        <source>text between the tags is malformed</source>
        <translation>Der Text zwischen den Tags ist fehlerhaft</translation>
    </message>
    <message>
        <source>a start tag is cut off or malformed</source>
        <translation>Ein Start-Tag ist abgeschnitten oder fehlerhaft</translation>
    </message>
    <message>
        <source>an attribute is cut off or malformed</source>
        <translation>Ein Attribut ist abgeschnitten oder fehlerhaft</translation>
    </message>
    <message>
        <source>an end tag is cut off or malformed</source>
        <translation>Ein End-Tag ist abgeschnitten oder fehlerhaft</translation>
    </message>
    <message>
        <source>the file ends before every element is closed; it may be cut off</source>
        <translation>Die Datei endet, bevor alle Elemente geschlossen sind; sie ist vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>an end tag does not match the element it closes</source>
        <translation>Ein End-Tag passt nicht zu dem Element, das es schließt</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>Zum Lesen ist nicht genug Speicher vorhanden</translation>
    </message>
    <message>
        <source>it cannot be read as XML</source>
        <translation>Sie kann nicht als XML gelesen werden</translation>
    </message>
    <message>
        <source>it holds a NUL byte</source>
        <translation>Sie enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <extracomment>The place of a fault in a file; follows the reason. %1 and %2: numbers.</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <comment>something left out, how often</comment>
        <translation>%1 (%2-mal)</translation>
    </message>
    <message>
        <source>text that is not valid %1 was replaced by &quot;�&quot; at %2</source>
        <comment>an encoding&apos;s name, where in the file</comment>
        <translation>Text, der kein gültiges %1 ist, wurde an %2 durch „�“ ersetzt</translation>
    </message>
    <message numerus="yes">
        <source>text that is not valid %1 was replaced by &quot;�&quot; in %2 places, the first at %3</source>
        <comment>an encoding&apos;s name, how many places, where in the file</comment>
        <translation>
            <numerusform>Text, der kein gültiges %1 ist, wurde an %2 Stelle durch „�“ ersetzt, zuerst an %3</numerusform>
            <numerusform>Text, der kein gültiges %1 ist, wurde an %2 Stellen durch „�“ ersetzt, zuerst an %3</numerusform>
        </translation>
    </message>
    <message>
        <source>a character that XML does not allow was replaced by &quot;�&quot; at %1</source>
        <comment>where in the file</comment>
        <translation>ein Zeichen, das XML nicht erlaubt, wurde an %1 durch „�“ ersetzt</translation>
    </message>
    <message numerus="yes">
        <source>characters that XML does not allow were replaced by &quot;�&quot; in %1 places, the first at %2</source>
        <comment>how many places, where in the file</comment>
        <translation>
            <numerusform>Zeichen, die XML nicht erlaubt, wurden an %1 Stelle durch „�“ ersetzt, zuerst an %2</numerusform>
            <numerusform>Zeichen, die XML nicht erlaubt, wurden an %1 Stellen durch „�“ ersetzt, zuerst an %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the character has no concept yet</source>
        <translation>Der Charakter hat noch kein Konzept</translation>
    </message>
    <message>
        <source>the character&apos;s concept is row %1, which is not a concept</source>
        <extracomment>Why a file cannot be read. %1: a number.</extracomment>
        <translation>Das Konzept des Charakters ist Zeile %1, die kein Konzept ist</translation>
    </message>
    <message>
        <source>a celestial character needs its celestial kind before it can be saved; choose one on the Concept step</source>
        <translation>Ein Celestial-Charakter braucht seine Celestial-Art, bevor er gespeichert werden kann; wählen Sie sie im Schritt „Konzept“</translation>
    </message>
    <message>
        <source>a mortal character needs its vessel, and this one has none</source>
        <translation>Ein sterblicher Charakter braucht seine Hülle, und dieser hat keine</translation>
    </message>
    <message>
        <source>the character&apos;s celestial kind is row %1, which is not a celestial kind</source>
        <extracomment>Why a file cannot be read. %1: a number.</extracomment>
        <translation>Die Celestial-Art des Charakters ist Zeile %1, die keine Celestial-Art ist</translation>
    </message>
    <message>
        <source>the servant &quot;%1&quot; has class row %2, which is not a servant class</source>
        <extracomment>Why a file cannot be read. %1: the servant&apos;s description from the file; %2: a number.</extracomment>
        <translation>Der Diener „%1“ hat die Klassenzeile %2, die keine Dienerklasse ist</translation>
    </message>
    <message>
        <source>the artifact &quot;%1&quot; has reliquary type %2, which is not 0, 1 or 2</source>
        <extracomment>Why a file cannot be read. %1: the artifact&apos;s description from the file; %2: a number.</extracomment>
        <translation>Das Artefakt „%1“ hat den Reliquiartyp %2, der nicht 0, 1 oder 2 ist</translation>
    </message>
    <message>
        <source>element %1 (absent): %2</source>
        <comment>an element&apos;s path, what is wrong</comment>
        <translation>Element %1 (fehlt): %2</translation>
    </message>
    <message>
        <source>element %1: %2</source>
        <comment>an element&apos;s path, what is wrong</comment>
        <translation>Element %1: %2</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; is missing</source>
        <extracomment>Why a file cannot be read. %1: an XML attribute name, kept in English.</extracomment>
        <translation>Attribut „%1“ fehlt</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; is empty</source>
        <extracomment>Why a file cannot be read. %1: an XML attribute name, kept in English.</extracomment>
        <translation>Attribut „%1“ ist leer</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is outside the 32-bit range</source>
        <extracomment>Why a file cannot be read. %1: an XML attribute name, kept in English; %2: the value found.</extracomment>
        <translation>Attribut „%1“ enthält %2, das außerhalb des 32-Bit-Bereichs liegt</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is not a decimal integer</source>
        <extracomment>Why a file cannot be read. %1: an XML attribute name, kept in English; %2: the value found, in quotes.</extracomment>
        <translation>Attribut „%1“ enthält %2, das keine ganze Dezimalzahl ist</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;%2&gt;</source>
        <extracomment>Why a file cannot be read. %1: the element found; %2: the one expected (Character); XML names, kept in English.</extracomment>
        <translation>Das Wurzelelement ist &lt;%1&gt;, nicht &lt;%2&gt;</translation>
    </message>
    <message>
        <source>skill &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. Also names the place of another entry. %1: the skill&apos;s name from the file.</extracomment>
        <translation>Fertigkeit „%1“</translation>
    </message>
    <message>
        <source>the name of a skill</source>
        <translation>der Name einer Fertigkeit</translation>
    </message>
    <message>
        <source>song &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. Also names the place of another entry. %1: the song&apos;s name from the file.</extracomment>
        <translation>Lied „%1“</translation>
    </message>
    <message>
        <source>the name of a song</source>
        <translation>der Name eines Liedes</translation>
    </message>
    <message>
        <source>servant &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. Also names the place of another entry. %1: the servant&apos;s description from the file.</extracomment>
        <translation>Diener „%1“</translation>
    </message>
    <message>
        <source>the name of a servant</source>
        <translation>der Name eines Dieners</translation>
    </message>
    <message>
        <source>vessel &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. Also names the place of another entry. %1: the vessel&apos;s description from the file.</extracomment>
        <translation>Hülle „%1“</translation>
    </message>
    <message>
        <source>the name of a vessel</source>
        <translation>der Name einer Hülle</translation>
    </message>
    <message>
        <source>artifact &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. Also names the place of another entry. %1: the artifact&apos;s description from the file.</extracomment>
        <translation>Artefakt „%1“</translation>
    </message>
    <message>
        <source>the name of a artifact</source>
        <translation>der Name eines Artefakts</translation>
    </message>
    <message>
        <source>attunement &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the attunement&apos;s name from the file.</extracomment>
        <translation>Einstimmung „%1“</translation>
    </message>
    <message>
        <source>the name of a attunement</source>
        <translation>der Name einer Einstimmung</translation>
    </message>
    <message>
        <source>discord &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the discord&apos;s name from the file.</extracomment>
        <translation>Dissonanz „%1“</translation>
    </message>
    <message>
        <source>the name of a discord</source>
        <translation>der Name einer Dissonanz</translation>
    </message>
    <message>
        <source>distinction &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the distinction&apos;s name from the file.</extracomment>
        <translation>Auszeichnung „%1“</translation>
    </message>
    <message>
        <source>the name of a distinction</source>
        <translation>der Name einer Auszeichnung</translation>
    </message>
    <message>
        <source>song &quot;%1&quot; (%2)</source>
        <comment>a song&apos;s name, its realm</comment>
        <translation>Lied „%1“ (%2)</translation>
    </message>
    <message>
        <source>&lt;%1&gt; of %2</source>
        <comment>an element, the item it stands in</comment>
        <translation>&lt;%1&gt; in %2</translation>
    </message>
    <message>
        <source>attribute %1 of %2</source>
        <comment>name=&quot;value&quot;, where it stands</comment>
        <translation>Attribut %1 in %2</translation>
    </message>
    <message>
        <source>attributes %1 of %2</source>
        <comment>a few name=&quot;value&quot;, where they stand</comment>
        <translation>Attribute %1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>attributes %1 and %2 more of %3</source>
        <comment>the first few name=&quot;value&quot;, how many more, where they stand</comment>
        <translation>
            <numerusform>Attribute %1 und %2 weiteres in %3</numerusform>
            <numerusform>Attribute %1 und %2 weitere in %3</numerusform>
        </translation>
    </message>
    <message>
        <source>element &lt;%1&gt; in %2 (only the first two are read)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: an XML element name, kept in English. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>Element &lt;%1&gt; in %2 (nur die ersten zwei werden gelesen)</translation>
    </message>
    <message>
        <source>text &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the start of a text found between elements.</extracomment>
        <translation>Text „%1“</translation>
    </message>
    <message>
        <source>text &quot;%1&quot; in %2</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the start of a text found between elements. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>Text „%1“ in %2</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the start of an XML comment.</extracomment>
        <translation>Kommentar „%1“</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot; in %2</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the start of an XML comment. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>Kommentar „%1“ in %2</translation>
    </message>
    <message>
        <source>processing instruction &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the instruction&apos;s target, an XML name.</extracomment>
        <translation>Verarbeitungsanweisung „%1“</translation>
    </message>
    <message>
        <source>processing instruction &quot;%1&quot; in %2</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the instruction&apos;s target, an XML name. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>Verarbeitungsanweisung „%1“ in %2</translation>
    </message>
    <message>
        <source>element &lt;%1&gt; in %2 (a second one)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: an XML element name, kept in English. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>Element &lt;%1&gt; in %2 (ein zweites)</translation>
    </message>
    <message>
        <source>element &lt;%1&gt; in %2</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: an XML element name, kept in English. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>Element &lt;%1&gt; in %2</translation>
    </message>
    <message>
        <source>%1 (out of place in %2)</source>
        <comment>an item (skill &quot;Dodge&quot;), where it stands</comment>
        <translation>%1 (an falscher Stelle in %2)</translation>
    </message>
    <message>
        <source>%1 (in a second &lt;%2&gt;)</source>
        <comment>an item (skill &quot;Dodge&quot;), the element of which a second one holds it</comment>
        <translation>%1 (in einem zweiten &lt;%2&gt;)</translation>
    </message>
    <message>
        <source>%1, whose lowest eight bits give %2</source>
        <comment>a number in the file, the row it is read as</comment>
        <translation>%1 (die untersten acht Bits ergeben %2)</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is not a concept (rows 0 to %3)</source>
        <extracomment>Why a file cannot be read. %1: the attribute&apos;s name in the file (kept in English); %2: the number found; %3: the highest row allowed.</extracomment>
        <translation>Attribut „%1“ enthält %2, was kein Konzept ist (Zeilen 0 bis %3)</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is not a celestial kind (rows 0 to %3)</source>
        <extracomment>Why a file cannot be read. %1: the attribute&apos;s name in the file (kept in English); %2: the number found; %3: the highest row allowed.</extracomment>
        <translation>Attribut „%1“ enthält %2, was keine Celestial-Art ist (Zeilen 0 bis %3)</translation>
    </message>
    <message>
        <source>attribute celestialKind=&quot;%1&quot; of Character (a mortal has no celestial kind)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the number found; celestialKind and Character are the file&apos;s names, kept in English.</extracomment>
        <translation>Attribut celestialKind=&quot;%1&quot; in Character (ein sterblicher Charakter hat keine Celestial-Art)</translation>
    </message>
    <message numerus="yes">
        <source>it has %n &lt;Attribute&gt; items; it needs two</source>
        <extracomment>Why a file cannot be read; follows the name of a skill or distinction. %n: the number of items; Attribute is the file&apos;s name, kept in English.</extracomment>
        <translation>
            <numerusform>es hat %n &lt;Attribute&gt;-Element; es braucht zwei</numerusform>
            <numerusform>es hat %n &lt;Attribute&gt;-Elemente; es braucht zwei</numerusform>
        </translation>
    </message>
    <message>
        <source>characteristic &quot;%1&quot; (read by its place, as &quot;%2&quot;)</source>
        <comment>the name in the file, the name of its place</comment>
        <translation>Eigenschaft „%1“ (nach ihrer Stelle als „%2“ gelesen)</translation>
    </message>
    <message>
        <source>word &quot;%1&quot; of the superior (a mortal&apos;s superior has none)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the word from the file.</extracomment>
        <translation>Wort „%1“ des Oberhaupts (das Oberhaupt eines sterblichen Charakters hat keines)</translation>
    </message>
    <message>
        <source>superior &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the superior&apos;s name from the file.</extracomment>
        <translation>Oberhaupt „%1“</translation>
    </message>
    <message>
        <source>word &quot;%1&quot; of a superior without a name</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the word from the file.</extracomment>
        <translation>Wort „%1“ eines Oberhaupts ohne Namen</translation>
    </message>
    <message>
        <source>attunement &quot;%1&quot; (a mortal has no attunements)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the attunement&apos;s name from the file.</extracomment>
        <translation>Einstimmung „%1“ (ein sterblicher Charakter hat keine Einstimmungen)</translation>
    </message>
    <message>
        <source>a mortal character needs a &lt;Vessel&gt;, and there is none</source>
        <translation>Ein sterblicher Charakter braucht ein &lt;Vessel&gt;-Element, und es gibt keines</translation>
    </message>
    <message>
        <source>specification &quot;%1&quot; of skill &quot;%2&quot; (it takes none)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: what the skill is about (&quot;Occult&quot; in Knowledge (Occult)); %2: the skill&apos;s name; both from the file.</extracomment>
        <translation>Spezialisierung „%1“ der Fertigkeit „%2“ (sie hat keine)</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is not a servant class (rows 0 to %3)</source>
        <extracomment>Why a file cannot be read. %1: the attribute&apos;s name in the file (kept in English); %2: the number found; %3: the highest row allowed.</extracomment>
        <translation>Attribut „%1“ enthält %2, was keine Dienerklasse ist (Zeilen 0 bis %3)</translation>
    </message>
    <message>
        <source>vessel &quot;%1&quot; (a mortal has one vessel)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the vessel&apos;s description from the file.</extracomment>
        <translation>Hülle „%1“ (ein sterblicher Charakter hat nur eine Hülle)</translation>
    </message>
    <message>
        <source>realm &quot;%1&quot; of artifact &quot;%2&quot; (read as &quot;%3&quot;)</source>
        <comment>the realm in the file, the artifact&apos;s name, the realm it is read as</comment>
        <translation>Sphäre „%1“ des Artefakts „%2“ (als „%3“ gelesen)</translation>
    </message>
    <message>
        <source>element &lt;%1&gt; of artifact &quot;%2&quot; (not read: the artifact is %3)</source>
        <comment>an element, the artifact&apos;s name, its realm</comment>
        <translation>Element &lt;%1&gt; des Artefakts „%2“ (nicht gelesen: es ist ein %3-Artefakt)</translation>
    </message>
    <message>
        <source>attribute reliquaryType=&quot;%1&quot; of artifact &quot;%2&quot; (not read: the artifact is %3)</source>
        <comment>the value in the file, the artifact&apos;s name, its realm</comment>
        <translation>Attribut reliquaryType=&quot;%1&quot; des Artefakts „%2“ (nicht gelesen: es ist ein %3-Artefakt)</translation>
    </message>
    <message>
        <source>specification &quot;%1&quot; of the skill of artifact &quot;%2&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: what the skill is about (&quot;Occult&quot; in Knowledge (Occult)); %2: the artifact&apos;s description; both from the file.</extracomment>
        <translation>Spezialisierung „%1“ der Fertigkeit des Artefakts „%2“</translation>
    </message>
    <message>
        <source>skill &quot;%1&quot; of artifact &quot;%2&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the skill&apos;s name; %2: the artifact&apos;s description; both from the file.</extracomment>
        <translation>Fertigkeit „%1“ des Artefakts „%2“</translation>
    </message>
    <message>
        <source>song &quot;%1&quot; of artifact &quot;%2&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the song&apos;s name; %2: the artifact&apos;s description; both from the file.</extracomment>
        <translation>Lied „%1“ des Artefakts „%2“</translation>
    </message>
    <message>
        <source>song &quot;%1&quot; (%2) of artifact &quot;%3&quot;</source>
        <comment>a song&apos;s name, its realm, the artifact&apos;s name</comment>
        <translation>Lied „%1“ (%2) des Artefakts „%3“</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is not a reliquary type (rows 0 to %3)</source>
        <extracomment>Why a file cannot be read. %1: the attribute&apos;s name in the file (kept in English); %2: the number found; %3: the highest row allowed.</extracomment>
        <translation>Attribut „%1“ enthält %2, was kein Reliquiartyp ist (Zeilen 0 bis %3)</translation>
    </message>
    <message>
        <source>the character&apos;s %1</source>
        <comment>an attribute of the character: name, word</comment>
        <translation>das Attribut %1 des Charakters</translation>
    </message>
    <message>
        <source>the superior&apos;s %1</source>
        <comment>an attribute of the superior: name, word</comment>
        <translation>das Attribut %1 des Oberhaupts</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <comment>an attribute, the item (skill &quot;Dodge&quot;) that has it</comment>
        <translation>das Attribut %1 von %2</translation>
    </message>
    <message>
        <source>the %1 of the &lt;%2&gt; of %3</source>
        <comment>an attribute, the element that has it, the item (skill &quot;Dodge&quot;) it stands in</comment>
        <translation>das Attribut %1 von &lt;%2&gt; in %3</translation>
    </message>
    <message>
        <source>the charisma of %1</source>
        <extracomment>The place of a fault in a file, after &quot;in&quot; or a colon. %1: an entry such as vessel &quot;Night Nurse&quot;.</extracomment>
        <translation>das Charisma von %1</translation>
    </message>
    <message>
        <source>the role of %1</source>
        <extracomment>The place of a fault in a file, after &quot;in&quot; or a colon. %1: an entry such as vessel &quot;Night Nurse&quot;.</extracomment>
        <translation>die Rolle von %1</translation>
    </message>
    <message>
        <source>the skill of %1</source>
        <extracomment>The place of a fault in a file, after &quot;in&quot; or a colon. %1: an entry such as artifact &quot;Ring&quot;.</extracomment>
        <translation>die Fertigkeit von %1</translation>
    </message>
    <message>
        <source>the song of %1</source>
        <extracomment>The place of a fault in a file, after &quot;in&quot; or a colon. %1: an entry such as artifact &quot;Ring&quot;.</extracomment>
        <translation>das Lied von %1</translation>
    </message>
    <message>
        <source>the attribute %1 of &lt;%2&gt;</source>
        <extracomment>The place of a fault in a file. %1: an XML attribute name; %2: an XML element name; both kept in English.</extracomment>
        <translation>das Attribut %1 von &lt;%2&gt;</translation>
    </message>
    <message>
        <source>its 1 distinction takes %1</source>
        <comment>its size in the file</comment>
        <translation>1 Auszeichnung belegt %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 distinctions take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>%1 Auszeichnung belegt %2</numerusform>
            <numerusform>%1 Auszeichnungen belegen %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 skill takes %1</source>
        <comment>its size in the file</comment>
        <translation>1 Fertigkeit belegt %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 skills take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>%1 Fertigkeit belegt %2</numerusform>
            <numerusform>%1 Fertigkeiten belegen %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 song takes %1</source>
        <comment>its size in the file</comment>
        <translation>1 Lied belegt %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 songs take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>%1 Lied belegt %2</numerusform>
            <numerusform>%1 Lieder belegen %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 servant takes %1</source>
        <comment>its size in the file</comment>
        <translation>1 Diener belegt %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 servants take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>%1 Diener belegt %2</numerusform>
            <numerusform>%1 Diener belegen %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 vessel takes %1</source>
        <comment>its size in the file</comment>
        <translation>1 Hülle belegt %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 vessels take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>%1 Hülle belegt %2</numerusform>
            <numerusform>%1 Hüllen belegen %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 artifact takes %1</source>
        <comment>its size in the file</comment>
        <translation>1 Artefakt belegt %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 artifacts take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>%1 Artefakt belegt %2</numerusform>
            <numerusform>%1 Artefakte belegen %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 attunement takes %1</source>
        <comment>its size in the file</comment>
        <translation>1 Einstimmung belegt %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 attunements take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>%1 Einstimmung belegt %2</numerusform>
            <numerusform>%1 Einstimmungen belegen %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 discord takes %1</source>
        <comment>its size in the file</comment>
        <translation>1 Dissonanz belegt %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 discords take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>%1 Dissonanz belegt %2</numerusform>
            <numerusform>%1 Dissonanzen belegen %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 characters long</source>
        <comment>a text of the character, how many characters it has</comment>
        <translation>
            <numerusform>%1 ist %2 Zeichen lang</numerusform>
            <numerusform>%1 ist %2 Zeichen lang</numerusform>
        </translation>
    </message>
    <message>
        <source>,</source>
        <comment>the separator of thousands, as in 70,000</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the decimal point, as in 1.2 MiB</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>word &quot;%1&quot; of superior &quot;%2&quot; (read as &quot;%3&quot;)</source>
        <comment>the word in the file, the superior, the word it is read as</comment>
        <translation>Wort „%1“ des Oberhaupts „%2“ (als „%3“ gelesen)</translation>
    </message>
    <message>
        <source>attribute %1=&quot;%2&quot; of %3 (read as %4, from its lowest eight bits)</source>
        <comment>an attribute, the number in the file, where it stands, the row it is read as</comment>
        <translation>Attribut %1=&quot;%2&quot; in %3 (als %4 gelesen, aus den untersten acht Bits)</translation>
    </message>
    <message>
        <source>superior &quot;%1&quot; of attunement &quot;%2&quot; (read as &quot;%3&quot;)</source>
        <comment>the superior in the file, the attunement, the superior it is read under</comment>
        <translation>Oberhaupt „%1“ der Einstimmung „%2“ (als „%3“ gelesen)</translation>
    </message>
    <message>
        <source>it is written in EBCDIC, and its XML declaration names no encoding, which an EBCDIC file must</source>
        <translation>Sie ist in EBCDIC geschrieben, und ihre XML-Deklaration gibt keine Kodierung an, was eine EBCDIC-Datei tun muss</translation>
    </message>
    <message>
        <source>it is written in EBCDIC, but its XML declaration names the encoding &quot;%1&quot;, which is not EBCDIC</source>
        <extracomment>Why a file cannot be read. %1: the encoding name the file&apos;s XML declaration gives.</extracomment>
        <translation>Sie ist in EBCDIC geschrieben, aber ihre XML-Deklaration gibt die Kodierung „%1“ an, die kein EBCDIC ist</translation>
    </message>
    <message>
        <source>Cannot save character data: the data could not be written.</source>
        <translation>Die Charakterdaten können nicht gespeichert werden: Die Daten konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Saved character file &quot;%1&quot;, but %2.</source>
        <comment>the file, what may not be safe yet</comment>
        <translation>Die Charakterdatei „%1“ wurde gespeichert, aber %2.</translation>
    </message>
    <message>
        <source>Cannot save character file &quot;%1&quot;: %2.</source>
        <comment>the file, what went wrong</comment>
        <translation>Die Charakterdatei „%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Cannot load character file &quot;%1&quot;: %2.</source>
        <comment>the file, what is wrong</comment>
        <translation>Die Charakterdatei „%1“ kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot load character data: the data could not be read.</source>
        <translation>Die Charakterdaten können nicht geladen werden: Sie konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot load character data: %2.</source>
        <comment>what is wrong</comment>
        <translation>Die Charakterdaten können nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot load character file &quot;%1&quot;, %2: %3.</source>
        <comment>the file, where in it (line 3, column 7), what is wrong</comment>
        <translation>Die Charakterdatei „%1“ kann nicht geladen werden, %2: %3.</translation>
    </message>
    <message>
        <source>Cannot load character data, %2: %3.</source>
        <comment>where in it (line 3, column 7), what is wrong</comment>
        <translation>Die Charakterdaten können nicht geladen werden, %2: %3.</translation>
    </message>
    <message>
        <source>Cannot save character file &quot;%1&quot;: %2; nothing was written.</source>
        <comment>the file, why not</comment>
        <translation>Die Charakterdatei „%1“ kann nicht gespeichert werden: %2; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save character data: %2; nothing was written.</source>
        <comment>why not</comment>
        <translation>Die Charakterdaten können nicht gespeichert werden: %2; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save character file &quot;%1&quot;: its file would be %2, larger than the %3 MiB a character file may hold: %4; nothing was written.</source>
        <comment>the file, its size, the largest size, what makes it large</comment>
        <translation>Die Charakterdatei „%1“ kann nicht gespeichert werden: Die Datei wäre %2 groß, größer als die %3 MiB, die eine Charakterdatei haben darf: %4; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save character data: its file would be %2, larger than the %3 MiB a character file may hold: %4; nothing was written.</source>
        <comment>its size, the largest size, what makes it large</comment>
        <translation>Die Charakterdaten können nicht gespeichert werden: Die Datei wäre %2 groß, größer als die %3 MiB, die eine Charakterdatei haben darf: %4; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save character file &quot;%1&quot;: the data could not be written.</source>
        <comment>the file</comment>
        <translation>Die Charakterdatei „%1“ kann nicht gespeichert werden: Die Daten konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The character file &quot;%1&quot; had the extended attributes %2, which a save cannot carry over: the system gives the new file its own, or keeps them for administrators.</source>
        <comment>the file, the attributes&apos; names</comment>
        <translation>Die Charakterdatei „%1“ hatte die erweiterten Attribute %2, die ein Speichern nicht übernehmen kann: Das System gibt der neuen Datei eigene oder behält sie Administratoren vor.</translation>
    </message>
    <message>
        <source>The character file &quot;%1&quot; had another name (a hard link), which still holds the character as it was before this save: saving writes a new file under this name only.</source>
        <comment>the file</comment>
        <translation>Die Charakterdatei „%1“ hatte einen weiteren Namen (einen harten Link), der den Charakter noch so enthält, wie er vor diesem Speichern war: Beim Speichern wird nur unter diesem Namen eine neue Datei geschrieben.</translation>
    </message>
    <message>
        <source>The character file &quot;%1&quot; had %2 other names (hard links), which still hold the character as it was before this save: saving writes a new file under this name only.</source>
        <comment>the file, how many other names</comment>
        <translation>Die Charakterdatei „%1“ hatte %2 weitere Namen (harte Links), die den Charakter noch so enthalten, wie er vor diesem Speichern war: Beim Speichern wird nur unter diesem Namen eine neue Datei geschrieben.</translation>
    </message>
    <message>
        <source>Cannot load character file &quot;%1&quot;: it is larger than %2 MiB, far beyond any character; it was not read.</source>
        <comment>the file, the largest size</comment>
        <translation>Die Charakterdatei „%1“ kann nicht geladen werden: Sie ist größer als %2 MiB, weit mehr als jeder Charakter; sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>Cannot load character data: it is larger than %2 MiB, far beyond any character; it was not read.</source>
        <comment>the largest size</comment>
        <translation>Die Charakterdaten können nicht geladen werden: Sie sind größer als %2 MiB, weit mehr als jeder Charakter; sie wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>Cannot load character file &quot;%1&quot;: the data could not be read.</source>
        <comment>the file</comment>
        <translation>Die Charakterdatei „%1“ kann nicht geladen werden: Die Daten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot load character file &quot;%1&quot;: it is larger than %2 MiB, far beyond any character; it was not parsed.</source>
        <comment>the file, the largest size</comment>
        <translation>Die Charakterdatei „%1“ kann nicht geladen werden: Sie ist größer als %2 MiB, weit mehr als jeder Charakter; sie wurde nicht ausgewertet.</translation>
    </message>
    <message>
        <source>Cannot load character data: it is larger than %2 MiB, far beyond any character; it was not parsed.</source>
        <comment>the largest size</comment>
        <translation>Die Charakterdaten können nicht geladen werden: Sie sind größer als %2 MiB, weit mehr als jeder Charakter; sie wurden nicht ausgewertet.</translation>
    </message>
    <message>
        <source>the portrait (its text is not base64)</source>
        <translation>das Porträt (sein Text ist kein Base64)</translation>
    </message>
    <message>
        <source>the portrait (%1)</source>
        <comment>why it cannot be kept</comment>
        <translation>das Porträt (%1)</translation>
    </message>
    <message>
        <source>the notes (they take %1 bytes, more than the %2 notes may take)</source>
        <extracomment>An entry in the list of what a load left out of the character. %1 and %2: numbers of bytes, grouped.</extracomment>
        <translation>die Notizen (sie belegen %1 Bytes, mehr als die %2, die Notizen belegen dürfen)</translation>
    </message>
    <message>
        <source>the portrait cannot be kept: %1</source>
        <extracomment>Why a character was not saved. %1: why, a clause (&quot;its media type ... is neither ...&quot;).</extracomment>
        <translation>das Porträt kann nicht behalten werden: %1</translation>
    </message>
    <message>
        <source>the notes take %1 bytes, more than the %2 notes may take</source>
        <extracomment>Why a character was not saved. %1 and %2: numbers of bytes, grouped.</extracomment>
        <translation>die Notizen belegen %1 Bytes, mehr als die %2, die Notizen belegen dürfen</translation>
    </message>
    <message>
        <source>its media type &quot;%1&quot; is neither image/jpeg nor image/png</source>
        <extracomment>Why a portrait cannot be kept; &quot;its&quot; is the portrait&apos;s. %1: the media type found.</extracomment>
        <translation>sein Medientyp „%1“ ist weder image/jpeg noch image/png</translation>
    </message>
    <message>
        <source>it takes %1 bytes, more than the %2 a portrait may take</source>
        <extracomment>Why a portrait cannot be kept; &quot;it&quot; is the portrait. %1 and %2: numbers of bytes, grouped.</extracomment>
        <translation>es belegt %1 Bytes, mehr als die %2, die ein Porträt belegen darf</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>es ist kein JPEG-Bild</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>es ist kein PNG-Bild</translation>
    </message>
    <message>
        <source>the date of a journal entry must be a date written YYYY-MM-DD</source>
        <translation>das Datum eines Journaleintrags muss ein Datum der Form JJJJ-MM-TT sein</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Keeps no recovery copy of unsaved work and offers none.</source>
        <translation>Legt keine Wiederherstellungskopie ungespeicherter Arbeit an und bietet keine an.</translation>
    </message>
    <message>
        <source>Creates player characters for the Halvane role-playing game, saves them as character files (*.hcs) and prints their character sheets.</source>
        <translation>Erstellt Spielercharaktere für das Rollenspiel Halvane, speichert sie als Charakterdateien (*.hcs) und druckt ihre Charakterbögen.</translation>
    </message>
    <message>
        <source>A character file to open.</source>
        <translation>Eine zu öffnende Charakterdatei.</translation>
    </message>
    <message>
        <source>Usage: HalvaneCharacterSheet [options] [FILE]
Try &apos;HalvaneCharacterSheet --help&apos; for more information.
</source>
        <translation>Aufruf: HalvaneCharacterSheet [Optionen] [DATEI]
„HalvaneCharacterSheet --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>only one character file can be opened</source>
        <translation>es kann nur eine Charakterdatei geöffnet werden</translation>
    </message>
</context>
<context>
    <name>ConceptDescriptions</name>
    <message>
        <source>Soldiers in the war are supernaturally-enhanced humans. They may look and act like ordinary mortals, but they&apos;ve been deeply touched by the Symphony and are aware of realities beyond the world they knew before.</source>
        <translation>Soldiers im Krieg sind übernatürlich gestärkte Menschen. Sie mögen wie gewöhnliche Sterbliche aussehen und handeln, doch die Symphonie hat sie tief berührt, und sie wissen um Wirklichkeiten jenseits der Welt, die sie zuvor kannten.</translation>
    </message>
    <message>
        <source>Angels are the celestial beings that work on the side of good.</source>
        <translation>Angels sind die himmlischen Wesen, die auf der Seite des Guten wirken.</translation>
    </message>
    <message>
        <source>Demons are the celestial beings that work on the side of evil.</source>
        <translation>Demons sind die himmlischen Wesen, die auf der Seite des Bösen wirken.</translation>
    </message>
    <message>
        <source>Outcasts are angels who have lost the favor of their Archangel after too many failed missions. They are not truly Fallen; they have not become demons. But their light no longer shines as brightly as once it did.</source>
        <translation>Outcasts sind Engel, die nach zu vielen gescheiterten Aufträgen die Gunst ihres Erzengels verloren haben. Sie sind nicht wirklich gefallen; sie sind keine Dämonen geworden. Doch ihr Licht strahlt nicht mehr so hell wie einst.</translation>
    </message>
    <message>
        <source>A renegades are demons that have rebelled themselves against their Superiors. They all go to earth as fugitives of the hellish hordes, staying there doing whatever their sick minds pleases.</source>
        <translation>Renegades sind Dämonen, die sich gegen ihre Oberhäupter aufgelehnt haben. Sie alle gehen als Flüchtlinge vor den höllischen Horden auf die Erde und tun dort, was immer ihr kranker Geist begehrt.</translation>
    </message>
    <message>
        <source>Remnants are what survives of angels and demons whose Celestial Forces are lost in battle. A being who had a physical vessel will manifest on Earth to live out the rest of his mundane life, cut off from the brillance of Heaven or the comforting darkness of Hell.</source>
        <translation>Remnants sind, was von Engeln und Dämonen bleibt, deren Celestial-Kräfte im Kampf verloren gingen. Ein Wesen, das eine körperliche Hülle hatte, manifestiert sich auf der Erde, um den Rest seines weltlichen Lebens zu verbringen, abgeschnitten vom Glanz des Himmels oder der tröstlichen Finsternis der Hölle.</translation>
    </message>
    <message>
        <source>Undeads are humans that sold their souls to evil, the illusion of immortality ranks high on the list of things they want in return. Many Soldiers Of Hell, sooner or later ask to become unaging, powerful undead. The demons are happy to comply. There&apos;s a catch, of course.</source>
        <translation>Undead sind Menschen, die ihre Seele dem Bösen verkauft haben; die Illusion der Unsterblichkeit steht weit oben auf der Liste dessen, was sie dafür wollen. Viele Soldiers of Hell bitten früher oder später darum, alterslose, mächtige Untote zu werden. Die Dämonen kommen dem gern nach. Natürlich hat die Sache einen Haken.</translation>
    </message>
    <message>
        <source>Mundane is the term used by celestials and their servants when refering to the unenlightened mass of humanity - good, evil or confused.</source>
        <translation>Mundane nennen die Celestials und ihre Diener die unerleuchtete Masse der Menschheit – ob gut, böse oder verwirrt.</translation>
    </message>
</context>
<context>
    <name>JsonForm</name>
    <message>
        <source>the document must be a JSON object, not %1</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: a JSON type name (array, string, ...) or a number.</extracomment>
        <translation>das Dokument muss ein JSON-Objekt sein, nicht %1</translation>
    </message>
    <message>
        <source>missing: the document does not say it is a character (&quot;format&quot;: &quot;halvane-character&quot;)</source>
        <translation>fehlt: das Dokument sagt nicht, dass es ein Charakter ist (&quot;format&quot;: &quot;halvane-character&quot;)</translation>
    </message>
    <message>
        <source>the document is %1, not a character (&quot;halvane-character&quot;)</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: what the document says it is, as JSON.</extracomment>
        <translation>das Dokument ist %1, kein Charakter (&quot;halvane-character&quot;)</translation>
    </message>
    <message>
        <source>missing: the document does not say which version of the form it follows</source>
        <translation>fehlt: das Dokument sagt nicht, welcher Version der Form es folgt</translation>
    </message>
    <message>
        <source>version %1 of the form is not one this program reads; it reads version %2</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: the version the document gives, as JSON; %2: the version this program reads.</extracomment>
        <translation>Version %1 der Form kann dieses Programm nicht lesen; es liest Version %2</translation>
    </message>
    <message>
        <source>must be a JSON string, not %1</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: a JSON type name (object, number, ...) or a number.</extracomment>
        <translation>muss eine JSON-Zeichenkette sein, nicht %1</translation>
    </message>
    <message>
        <source>holds the character U+0000, which a character file cannot hold</source>
        <translation>enthält das Zeichen U+0000, das eine Charakterdatei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>the form has no such key here</source>
        <translation>die Form hat hier keinen solchen Schlüssel</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>must be a JSON array, not %1</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: a JSON type name (object, string, ...) or a number.</extracomment>
        <translation>muss ein JSON-Array sein, nicht %1</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: a JSON type name (string, ...) or a number.</extracomment>
        <translation>muss eine ganze Zahl sein, nicht %1</translation>
    </message>
    <message>
        <source>must be a JSON object, not %1</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: a JSON type name (array, string, ...) or a number.</extracomment>
        <translation>muss ein JSON-Objekt sein, nicht %1</translation>
    </message>
    <message>
        <source>the key is given twice in the same object</source>
        <translation>der Schlüssel steht zweimal im selben Objekt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a JSON path ($.resources.skills[2].level), what is wrong there</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <extracomment>Why a file is not a character&apos;s JSON form. %1: the JSON parser&apos;s message, in English.</extracomment>
        <translation>kein JSON: %1</translation>
    </message>
    <message>
        <source>its character file would be larger than the %1 MiB a character file may hold</source>
        <extracomment>Why a JSON form cannot become a character. %1: a size in MiB.</extracomment>
        <translation>seine Charakterdatei wäre größer als die %1 MiB, die eine Charakterdatei haben darf</translation>
    </message>
    <message>
        <source>a character file would not keep %1</source>
        <extracomment>Why a JSON form cannot become a character. %1: what the character would lose, such as skill &quot;Jugling&quot; or the portrait (its text is not base64).</extracomment>
        <translation>eine Charakterdatei würde %1 nicht behalten</translation>
    </message>
</context>
<context>
    <name>PartyFolder</name>
    <message>
        <source>Cannot read the party folder &quot;%1&quot;: %2</source>
        <comment>a folder&apos;s path, the system&apos;s reason</comment>
        <translation>Der Gruppenordner „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>complete</source>
        <comment>a character&apos;s state in the party roster</comment>
        <translation>vollständig</translation>
    </message>
    <message>
        <source>to do</source>
        <comment>a character&apos;s state in the party roster</comment>
        <translation>offen</translation>
    </message>
    <message>
        <source>breaks a rule</source>
        <comment>a character&apos;s state in the party roster</comment>
        <translation>verstößt gegen eine Regel</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <comment>a character&apos;s state in the party roster</comment>
        <translation>nicht lesbar</translation>
    </message>
</context>
<context>
    <name>PdfFiles</name>
    <message>
        <source>Cannot write a PDF file: no file was named; nothing was written.</source>
        <translation>Die PDF-Datei kann nicht geschrieben werden: Es wurde keine Datei angegeben; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2; nothing was written.</source>
        <extracomment>A whole message. %1: the PDF file&apos;s path; %2: why, a clause from the system or from this program (&quot;it is a folder, not a regular file&quot;).</extracomment>
        <translation>Die PDF-Datei „%1“ kann nicht geschrieben werden: %2; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>it is the character file the sheet is made from</source>
        <translation>Es ist die Charakterdatei, aus der der Bogen erstellt wird</translation>
    </message>
    <message>
        <source>it could not be read to make sure it holds no character (%1)</source>
        <extracomment>Why an existing file was not replaced by a PDF; follows a colon. %1: the system&apos;s reason.</extracomment>
        <translation>Sie konnte nicht gelesen werden, um sicherzugehen, dass sie keinen Charakter enthält (%1)</translation>
    </message>
    <message>
        <source>it holds a character, and a PDF never replaces a character file</source>
        <translation>Sie enthält einen Charakter, und ein PDF ersetzt nie eine Charakterdatei</translation>
    </message>
    <message>
        <source>Wrote PDF file &quot;%1&quot;, but %2.</source>
        <extracomment>A whole message. %1: the PDF file&apos;s path; %2: a clause saying what went wrong afterwards (&quot;its folder could not be flushed to disk ...&quot;).</extracomment>
        <translation>Die PDF-Datei „%1“ wurde geschrieben, aber %2.</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2.</source>
        <extracomment>A whole message. %1: the PDF file&apos;s path; %2: why, a clause from the system or from this program.</extracomment>
        <translation>Die PDF-Datei „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>RecoveryFiles</name>
    <message>
        <source>the folder &quot;%1&quot; is a symbolic link; unsaved work is kept only in a real folder of your own</source>
        <extracomment>Why recovery copies cannot be kept; shown after &quot;Unsaved work has no recovery copy:&quot;. %1: a folder&apos;s path.</extracomment>
        <translation>Der Ordner „%1“ ist eine symbolische Verknüpfung; ungespeicherte Arbeit wird nur in einem echten eigenen Ordner aufbewahrt</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; belongs to another user; unsaved work is kept only in a folder of your own</source>
        <extracomment>Why recovery copies cannot be kept; shown after &quot;Unsaved work has no recovery copy:&quot;. %1: a folder&apos;s path.</extracomment>
        <translation>Der Ordner „%1“ gehört einem anderen Benutzer; ungespeicherte Arbeit wird nur in einem eigenen Ordner aufbewahrt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <extracomment>Why recovery copies cannot be kept; shown after &quot;Unsaved work has no recovery copy:&quot;. %1: a path.</extracomment>
        <translation>„%1“ ist kein Ordner</translation>
    </message>
    <message>
        <source>others may open the folder &quot;%1&quot;, and it cannot be closed to them: %2</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Andere können den Ordner „%1“ öffnen, und er lässt sich ihnen nicht verschließen: %2</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;: %2</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot open the folder &quot;%1&quot;: %2</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Der Ordner „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; was replaced while in use; unsaved work is kept only in the folder that was checked</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path.</extracomment>
        <translation>Der Ordner „%1“ wurde während der Benutzung ersetzt; ungespeicherte Arbeit wird nur in dem Ordner aufbewahrt, der geprüft wurde</translation>
    </message>
    <message>
        <source>cannot create a lock file in the folder &quot;%1&quot;: %2</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Im Ordner „%1“ kann keine Sperrdatei angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot create a lock file in the folder &quot;%1&quot;: one of that name is already there</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path.</extracomment>
        <translation>Im Ordner „%1“ kann keine Sperrdatei angelegt werden: Eine gleichnamige ist bereits vorhanden</translation>
    </message>
    <message>
        <source>no state folder is known, so unsaved work has no place</source>
        <translation>Es ist kein Zustandsordner bekannt, daher hat ungespeicherte Arbeit keinen Platz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no name of a file inside the recovery folder</source>
        <extracomment>Why a recovery copy was refused. %1: the name given.</extracomment>
        <translation>„%1“ ist kein Name einer Datei im Wiederherstellungsordner</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>it is %1, not a regular file, so it was not replaced</source>
        <extracomment>Why a file was not saved; &quot;it&quot; is the file named before. %1: what is there, one of &quot;a folder&quot;, &quot;a pipe&quot;, &quot;a socket&quot;, &quot;a device&quot; (translated with their article).</extracomment>
        <translation>Es ist %1, keine normale Datei, daher wurde es nicht ersetzt</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s status</source>
        <translation>Der Status der Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot read the symbolic link: %1</source>
        <extracomment>Why a file was not saved. %1: the system&apos;s reason.</extracomment>
        <translation>Der symbolische Link kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot follow the symbolic link</source>
        <translation>Dem symbolischen Link kann nicht gefolgt werden</translation>
    </message>
    <message>
        <source>cannot lock the temporary file %1</source>
        <extracomment>Why a file was not saved. %1: a file&apos;s path.</extracomment>
        <translation>Die temporäre Datei %1 kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1</source>
        <extracomment>Why a file was not saved. %1: a folder&apos;s path.</extracomment>
        <translation>In %1 kann keine temporäre Datei angelegt werden</translation>
    </message>
    <message>
        <source>another save of this file is running right now; try again</source>
        <translation>Diese Datei wird gerade anderweitig gespeichert; versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>cannot remove the temporary file %1 left by an earlier save</source>
        <extracomment>Why a file was not saved. %1: a file&apos;s path.</extracomment>
        <translation>Die von einem früheren Speichern übrige temporäre Datei %1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: other programs keep taking its name</source>
        <extracomment>Why a file was not saved. %1: a folder&apos;s path.</extracomment>
        <translation>In %1 kann keine temporäre Datei angelegt werden: Andere Programme belegen immer wieder ihren Namen</translation>
    </message>
    <message>
        <source>cannot list the extended attributes of the file</source>
        <translation>Die erweiterten Attribute der Datei können nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>cannot read the extended attribute %1 of the file</source>
        <extracomment>Why a file was not saved. %1: the attribute&apos;s name, e.g. user.comment.</extracomment>
        <translation>Das erweiterte Attribut %1 der Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the access list (ACL)</source>
        <translation>die Zugriffsliste (ACL)</translation>
    </message>
    <message>
        <source>the extended attribute %1</source>
        <extracomment>What could not be kept when a file was replaced; fills %1 of &quot;cannot give the new file %1 of the old one&quot;. %1: the attribute&apos;s name, e.g. user.comment.</extracomment>
        <translation>das erweiterte Attribut %1</translation>
    </message>
    <message>
        <source>cannot give the new file %1 of the old one (%2), so it was not replaced</source>
        <extracomment>Why a file was not saved. %1: what the new file lacks, e.g. &quot;the owner&quot;, &quot;the extended attribute user.comment&quot;; %2: the system&apos;s reason.</extracomment>
        <translation>Der neuen Datei kann %1 der alten nicht gegeben werden (%2), daher wurde sie nicht ersetzt</translation>
    </message>
    <message>
        <source>cannot take %1 the folder gives new files off the new file (%2), so it was not replaced</source>
        <extracomment>Why a file was not saved. %1: what the folder adds, e.g. &quot;the default access list&quot;; %2: the system&apos;s reason.</extracomment>
        <translation>%1, die der Ordner neuen Dateien gibt, kann der neuen Datei nicht genommen werden (%2), daher wurde sie nicht ersetzt</translation>
    </message>
    <message>
        <source>cannot read the default access list of the folder</source>
        <translation>Die Standard-Zugriffsliste des Ordners kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot give the new file the permissions of the old one</source>
        <translation>Der neuen Datei können die Berechtigungen der alten nicht gegeben werden</translation>
    </message>
    <message>
        <source>cannot give the new file its permissions</source>
        <translation>Der neuen Datei können ihre Berechtigungen nicht gegeben werden</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>Es wurde keine Datei angegeben</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>Why a file cannot be read; &quot;it&quot; is the file named before. %1: one of &quot;a folder&quot;, &quot;a pipe&quot;, &quot;a socket&quot;, &quot;a device&quot; (translated with their article).</extracomment>
        <translation>Es ist %1, keine normale Datei</translation>
    </message>
    <message>
        <source>it is %1</source>
        <extracomment>Why a file cannot be read; &quot;it&quot; is the file named before. %1: one of &quot;a folder&quot;, &quot;a pipe&quot;, &quot;a socket&quot;, &quot;a device&quot; (translated with their article).</extracomment>
        <translation>Es ist %1</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot prepare the file for reading</source>
        <translation>Die Datei kann nicht zum Lesen vorbereitet werden</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, far beyond any character; it was not read</source>
        <extracomment>Why a file cannot be read. %1: a number.</extracomment>
        <translation>Die Datei ist größer als %1 MiB, weit mehr als jeder Charakter; sie wurde nicht gelesen</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the name ends in a slash, so it names a folder, not a file</source>
        <translation>Der Name endet mit einem Schrägstrich und bezeichnet daher einen Ordner, keine Datei</translation>
    </message>
    <message>
        <source>you may not write to this file (%1), so it was not replaced</source>
        <extracomment>Why a file was not saved. %1: the system&apos;s reason.</extracomment>
        <translation>Sie dürfen nicht in diese Datei schreiben (%1), daher wurde sie nicht ersetzt</translation>
    </message>
    <message>
        <source>cannot learn whether the file may be written</source>
        <translation>Es lässt sich nicht feststellen, ob die Datei geschrieben werden darf</translation>
    </message>
    <message>
        <source>cannot flush the temporary file to disk</source>
        <translation>Die temporäre Datei kann nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>the file is mounted in place or in use by the system (%1), so it cannot be replaced; save under another name</source>
        <extracomment>Why a file was not saved. %1: the system&apos;s reason.</extracomment>
        <translation>Die Datei ist an ihrer Stelle eingehängt oder vom System belegt (%1) und kann daher nicht ersetzt werden; speichern Sie unter einem anderen Namen</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>Die Datei kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk (%1), so it may not be safe on disk yet</source>
        <extracomment>What went wrong after a file was written; &quot;its&quot; is the file&apos;s. %1: the system&apos;s reason.</extracomment>
        <translation>ihr Ordner konnte nicht auf den Datenträger geschrieben werden (%1), daher ist sie dort vielleicht noch nicht sicher</translation>
    </message>
    <message>
        <source>cannot move the new file into place</source>
        <translation>Die neue Datei kann nicht an ihren Platz verschoben werden</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is not followed here</source>
        <translation>Es ist eine symbolische Verknüpfung, der hier nicht gefolgt wird</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a file of that name is already there, so nothing was written</source>
        <translation>Dort liegt bereits eine Datei dieses Namens, daher wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is not followed here, so nothing was written</source>
        <translation>Es ist eine symbolische Verknüpfung, der hier nicht gefolgt wird, daher wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>cannot read the folder&apos;s status</source>
        <translation>Der Status des Ordners kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that user %2 made in the shared folder %3, where anyone may put one; following it could overwrite a file of yours, so nothing was written</source>
        <extracomment>Why a file was not saved. %1: a path; %2: a user&apos;s name or number; %3: a folder&apos;s path.</extracomment>
        <translation>%1 ist eine symbolische Verknüpfung, die Benutzer %2 im gemeinsamen Ordner %3 angelegt hat, wo jeder eine ablegen darf; ihr zu folgen könnte eine Ihrer Dateien überschreiben, daher wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>a symbolic link another user made</source>
        <translation>eine symbolische Verknüpfung eines anderen Benutzers</translation>
    </message>
    <message>
        <source>cannot read the temporary file&apos;s status</source>
        <translation>Der Status der temporären Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot write to the file</source>
        <translation>In die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot flush the file to disk</source>
        <translation>Die Datei kann nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>it belongs to user %1, and a new file in its place would belong to you; it cannot be rewritten in place either (%2), so it was not replaced</source>
        <extracomment>Why a file was not saved. %1: a user&apos;s name or number; %2: the system&apos;s reason.</extracomment>
        <translation>Sie gehört Benutzer %1, und eine neue Datei an ihrer Stelle gehörte Ihnen; sie kann auch nicht an Ort und Stelle neu geschrieben werden (%2), daher wurde sie nicht ersetzt</translation>
    </message>
    <message>
        <source>the file was replaced while it was saved, so it was not written</source>
        <translation>Die Datei wurde während des Speicherns ersetzt, daher wurde sie nicht geschrieben</translation>
    </message>
    <message>
        <source>cannot read the file to keep its old contents</source>
        <translation>Die Datei kann nicht gelesen werden, um ihren alten Inhalt zu bewahren</translation>
    </message>
    <message>
        <source>cannot read the temporary file back</source>
        <translation>Die temporäre Datei kann nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>%1; putting its old contents back failed too (%2): the new contents are in the temporary file beside it</source>
        <extracomment>Why a file was not saved. %1: the first reason, a clause; %2: the system&apos;s reason for the second failure.</extracomment>
        <translation>%1; auch das Zurückschreiben des alten Inhalts schlug fehl (%2): Der neue Inhalt steht in der temporären Datei daneben</translation>
    </message>
    <message>
        <source>%1; its old contents were put back</source>
        <extracomment>Why a file was not saved. %1: the reason, a clause.</extracomment>
        <translation>%1; ihr alter Inhalt wurde zurückgeschrieben</translation>
    </message>
</context>
<context>
    <name>ServantClasses</name>
    <message>
        <source>Zombi, Ordinary Animal - 4 Forces</source>
        <translation>Zombi, gewöhnliches Tier - 4 Kräfte</translation>
    </message>
    <message>
        <source>Reliever, Imp, Gremlin - 4 Forces</source>
        <translation>Reliever, Imp, Gremlin - 4 Kräfte</translation>
    </message>
    <message>
        <source>Above but as familiar, Human - 4 Forces</source>
        <translation>Wie oben, aber als Vertrauter, Mensch - 4 Kräfte</translation>
    </message>
    <message>
        <source>Human, Vampire - 5 forces</source>
        <translation>Mensch, Vampir - 5 Kräfte</translation>
    </message>
    <message>
        <source>Soldier, Undead - 6 forces, Human w/ extra points - 5 Forces</source>
        <translation>Soldier, Undead - 6 Kräfte, Mensch mit Extrapunkten - 5 Kräfte</translation>
    </message>
    <message>
        <source>Experienced Soldier or Undead - 7 Forces</source>
        <translation>Erfahrener Soldier oder Undead - 7 Kräfte</translation>
    </message>
</context>
<context>
    <name>SheetContent</name>
    <message>
        <source>, lvl %1</source>
        <extracomment>Printed on the sheet after an entry&apos;s name (&quot;Ring, lvl 4&quot;). %1: a level.</extracomment>
        <translation>, St. %1</translation>
    </message>
    <message>
        <source>%1 Song of %2</source>
        <comment>a realm and a song, both the game&apos;s names</comment>
        <translation>Lied %2 (%1)</translation>
    </message>
    <message>
        <source>Vessel: %1</source>
        <extracomment>A line of the sheet&apos;s vessel memo. %1: the vessel&apos;s description and level.</extracomment>
        <translation>Hülle: %1</translation>
    </message>
    <message>
        <source>, cha %1, role %2, status %3</source>
        <extracomment>Printed on the sheet after a vessel (&quot;Night Nurse, lvl 2, cha 1, role 2, status 0&quot;); short forms of charisma, role and status. %1, %2, %3: numbers.</extracomment>
        <translation>, Cha %1, Rolle %2, Status %3</translation>
    </message>
    <message>
        <source>Artifact: %1</source>
        <extracomment>A line of the sheet&apos;s artifact memo. %1: the artifact&apos;s description and level.</extracomment>
        <translation>Artefakt: %1</translation>
    </message>
    <message>
        <source>Talisman: %1</source>
        <extracomment>A line of the sheet&apos;s artifact memo. %1: the talisman&apos;s description and level.</extracomment>
        <translation>Talisman: %1</translation>
    </message>
    <message>
        <source>Relic: %1</source>
        <extracomment>A line of the sheet&apos;s artifact memo. %1: the relic&apos;s description and level.</extracomment>
        <translation>Reliquie: %1</translation>
    </message>
    <message>
        <source> (%1 Song of %2)</source>
        <comment>a relic&apos;s song: its realm and name</comment>
        <translation> (Lied %2, %1)</translation>
    </message>
    <message>
        <source>%1 Song of %2</source>
        <comment>a realm and a song whose name starts with a vowel, both the game&apos;s names</comment>
        <translation>Lied %2 (%1)</translation>
    </message>
    <message>
        <source> (%1 Song of %2)</source>
        <comment>a relic&apos;s song: its realm and name, which starts with a vowel</comment>
        <translation> (Lied %2, %1)</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Concept</source>
        <translation>Konzept</translation>
    </message>
    <message>
        <source>Forces and Characteristics</source>
        <translation>Kräfte und Eigenschaften</translation>
    </message>
    <message>
        <source>Attunements</source>
        <translation>Einstimmungen</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Lieder</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>Vessels and Servants</source>
        <translation>Hüllen und Diener</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Discords</source>
        <translation>Dissonanzen</translation>
    </message>
</context>
<context>
    <name>TCharacterDiff</name>
    <message>
        <source>(none)</source>
        <translation>(keins)</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <extracomment>A skill in the list of changes. %1: its name.</extracomment>
        <translation>Fertigkeit %1</translation>
    </message>
    <message>
        <source>Skill %1 (%2)</source>
        <extracomment>A skill in the list of changes. %1: its name; %2: what it is about (&quot;Occult&quot; in Knowledge (Occult)).</extracomment>
        <translation>Fertigkeit %1 (%2)</translation>
    </message>
    <message>
        <source>Song %1 (%2)</source>
        <extracomment>A song in the list of changes. %1: its name; %2: its realm.</extracomment>
        <translation>Lied %1 (%2)</translation>
    </message>
    <message>
        <source>Servant %1 (%2)</source>
        <extracomment>A servant in the list of changes. %1: its description; %2: its class.</extracomment>
        <translation>Diener %1 (%2)</translation>
    </message>
    <message>
        <source>Vessel %1</source>
        <extracomment>A vessel in the list of changes. %1: its description.</extracomment>
        <translation>Hülle %1</translation>
    </message>
    <message>
        <source>charisma</source>
        <translation>Charisma</translation>
    </message>
    <message>
        <source>role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>role level</source>
        <translation>Rollenstufe</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Artifact %1</source>
        <extracomment>An artifact in the list of changes. %1: its description.</extracomment>
        <translation>Artefakt %1</translation>
    </message>
    <message>
        <source>realm</source>
        <translation>Sphäre</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>reliquary type</source>
        <translation>Reliquiartyp</translation>
    </message>
    <message>
        <source>Discord %1</source>
        <extracomment>A discord in the list of changes. %1: its name.</extracomment>
        <translation>Dissonanz %1</translation>
    </message>
    <message>
        <source>Discord %1 (%2)</source>
        <extracomment>A discord in the list of changes. %1: its name; %2: what it is about (&quot;Heights&quot; in Fear (Heights)).</extracomment>
        <translation>Dissonanz %1 (%2)</translation>
    </message>
    <message>
        <source>level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Attunement %1</source>
        <extracomment>An attunement in the list of changes. %1: its name.</extracomment>
        <translation>Einstimmung %1</translation>
    </message>
    <message>
        <source>Experience +%1</source>
        <extracomment>A grant in the list of changes. %1: its points.</extracomment>
        <translation>Erfahrung +%1</translation>
    </message>
    <message>
        <source>Experience +%1: %2</source>
        <extracomment>A grant in the list of changes. %1: its points; %2: its note, such as &quot;Session 4&quot;.</extracomment>
        <translation>Erfahrung +%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>A change of a value. %1: what changed; %2: the value before; %3: the value after.</extracomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>%1: a thing the character gained or lost, such as &quot;Distinction Courage&quot;.</extracomment>
        <translation>%1 entfernt</translation>
    </message>
    <message>
        <source>%1 added</source>
        <extracomment>%1: a thing the character gained, such as &quot;Distinction Courage&quot;.</extracomment>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 removed (level %2)</source>
        <extracomment>%1: a resource, such as &quot;Skill Dodge&quot;; %2: its level.</extracomment>
        <translation>%1 entfernt (Stufe %2)</translation>
    </message>
    <message>
        <source>%1 added (level %2)</source>
        <extracomment>%1: a resource, such as &quot;Skill Dodge&quot;; %2: its level.</extracomment>
        <translation>%1 hinzugefügt (Stufe %2)</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <extracomment>%1: a resource, such as &quot;Skill Dodge&quot;; %2: the level before; %3: after.</extracomment>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <extracomment>%1: a resource, such as &quot;Vessel Night Nurse&quot;; %2: its field, such as &quot;charisma&quot;; %3: the value before; %4: after.</extracomment>
        <translation>%1: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Konzept</translation>
    </message>
    <message>
        <source>Celestial kind</source>
        <translation>Celestiale Art</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Oberhaupt</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Corporeal forces</source>
        <translation>Corporeal-Kräfte</translation>
    </message>
    <message>
        <source>Ethereal forces</source>
        <translation>Ethereal-Kräfte</translation>
    </message>
    <message>
        <source>Celestial forces</source>
        <translation>Celestial-Kräfte</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Gewandtheit</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligenz</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>Will</source>
        <translation>Wille</translation>
    </message>
    <message>
        <source>Perception</source>
        <translation>Wahrnehmung</translation>
    </message>
    <message>
        <source>Creation resource points</source>
        <translation>Ressourcenpunkte der Erschaffung</translation>
    </message>
    <message>
        <source>Distinction %1</source>
        <extracomment>A distinction in the list of changes. %1: its name.</extracomment>
        <translation>Auszeichnung %1</translation>
    </message>
    <message>
        <source>%1 withdrawn</source>
        <extracomment>A grant taken back. %1: the grant, as &quot;Experience +5: Session 4&quot;.</extracomment>
        <translation>%1 zurückgenommen</translation>
    </message>
</context>
<context>
    <name>TCharacterNeeds</name>
    <message>
        <source>You must choose a character concept!</source>
        <translation>Sie müssen ein Charakterkonzept wählen!</translation>
    </message>
    <message>
        <source>choose a character concept</source>
        <translation>Charakterkonzept wählen</translation>
    </message>
    <message>
        <source>You must choose a character celestial kind!</source>
        <translation>Sie müssen die Celestial-Art des Charakters wählen!</translation>
    </message>
    <message>
        <source>choose a celestial kind</source>
        <translation>Celestial-Art wählen</translation>
    </message>
    <message>
        <source>choose another kind: the concept %1 offers no kind %2</source>
        <comment>a concept and a celestial kind, the game&apos;s names</comment>
        <translation>andere Art wählen: Das Konzept %1 bietet die Art %2 nicht an</translation>
    </message>
    <message>
        <source>You must choose a superior!</source>
        <translation>Sie müssen ein Oberhaupt wählen!</translation>
    </message>
    <message>
        <source>choose a superior</source>
        <translation>Oberhaupt wählen</translation>
    </message>
    <message>
        <source>Your superior is of the other side: you must choose a superior of your side!</source>
        <translation>Ihr Oberhaupt gehört zur anderen Seite: Sie müssen ein Oberhaupt Ihrer Seite wählen!</translation>
    </message>
    <message>
        <source>choose a superior of your side: %1 is of the other side</source>
        <comment>a superior&apos;s name</comment>
        <translation>Oberhaupt Ihrer Seite wählen: %1 gehört zur anderen Seite</translation>
    </message>
    <message>
        <source>You didn&apos;t spend all your force points. Do you want to proceed anyway?</source>
        <translation>Sie haben nicht alle Kraftpunkte ausgegeben. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message numerus="yes">
        <source>spend %n force point(s)</source>
        <extracomment>A still-to-do item. %n: a number of points.</extracomment>
        <translation>
            <numerusform>%n Kraftpunkt ausgeben</numerusform>
            <numerusform>%n Kraftpunkte ausgeben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>points left and their realm: 3 Corporeal</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>You didn&apos;t spend all your characteristics points. Do you want to proceed anyway?</source>
        <translation>Sie haben nicht alle Eigenschaftspunkte ausgegeben. Möchten Sie trotzdem fortfahren?</translation>
    </message>
    <message numerus="yes">
        <source>%n force point(s) over budget: lower a force</source>
        <extracomment>A still-to-do item. %n: a number of points.</extracomment>
        <translation>
            <numerusform>%n Kraftpunkt zu viel: eine Kraft senken</numerusform>
            <numerusform>%n Kraftpunkte zu viel: eine Kraft senken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characteristic point(s) over budget in %1: lower a characteristic</source>
        <extracomment>A still-to-do item. %n: a number of points; %1: a force (Corporeal, Ethereal, Celestial), translated.</extracomment>
        <translation>
            <numerusform>%n Eigenschaftspunkt zu viel in %1: eine Eigenschaft senken</numerusform>
            <numerusform>%n Eigenschaftspunkte zu viel in %1: eine Eigenschaft senken</numerusform>
        </translation>
    </message>
    <message>
        <source>leave Forces and Characteristics to settle the resource points</source>
        <translation>„Kräfte und Eigenschaften“ verlassen, um die Ressourcenpunkte zu verrechnen</translation>
    </message>
    <message numerus="yes">
        <source>spend %n resource point(s)</source>
        <extracomment>A still-to-do item. %n: a number of points.</extracomment>
        <translation>
            <numerusform>%n Ressourcenpunkt ausgeben</numerusform>
            <numerusform>%n Ressourcenpunkte ausgeben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n resource point(s) over budget: remove something or take a discord</source>
        <extracomment>A still-to-do item. %n: a number of points.</extracomment>
        <translation>
            <numerusform>%n Ressourcenpunkt zu viel: etwas entfernen oder eine Dissonanz nehmen</numerusform>
            <numerusform>%n Ressourcenpunkte zu viel: etwas entfernen oder eine Dissonanz nehmen</numerusform>
        </translation>
    </message>
    <message>
        <source>spend the characteristic points left: %1</source>
        <comment>the realms with points left and how many, as &quot;corporeal 2, ethereal 1&quot;</comment>
        <translation>übrige Eigenschaftspunkte ausgeben: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n experience point(s) to spend</source>
        <extracomment>A still-to-do item for points a game master granted after creation. %n: a number of points.</extracomment>
        <translation>
            <numerusform>%n Erfahrungspunkt auszugeben</numerusform>
            <numerusform>%n Erfahrungspunkte auszugeben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCreationLimits</name>
    <message>
        <source>%1 characters take no attunements.</source>
        <comment>a concept, the game&apos;s name</comment>
        <translation>Charaktere des Konzepts %1 nehmen keine Einstimmungen.</translation>
    </message>
    <message>
        <source>Neither your superior nor any superior of your side offers this attunement.</source>
        <translation>Weder Ihr Oberhaupt noch ein anderes Oberhaupt Ihrer Seite bietet diese Einstimmung an.</translation>
    </message>
    <message>
        <source>%1 characters take no songs.</source>
        <comment>a concept, the game&apos;s name</comment>
        <translation>Charaktere des Konzepts %1 nehmen keine Lieder.</translation>
    </message>
    <message>
        <source>%1 characters take corporeal songs only.</source>
        <comment>a concept, the game&apos;s name</comment>
        <translation>Charaktere des Konzepts %1 nehmen nur Lieder der Sphäre Corporeal.</translation>
    </message>
    <message>
        <source>%1 characters take no artifacts.</source>
        <comment>a concept, the game&apos;s name</comment>
        <translation>Charaktere des Konzepts %1 nehmen keine Artefakte.</translation>
    </message>
    <message>
        <source>%1 characters have the body they were born with and buy no vessel.</source>
        <comment>a concept, the game&apos;s name</comment>
        <translation>Charaktere des Konzepts %1 haben den Körper, mit dem sie geboren wurden, und kaufen keine Hülle.</translation>
    </message>
    <message>
        <source>A celestial artifact is no reliquary (type 0), a reliquary (type 1) or a reliquary whose essence can be drawn (type 2).</source>
        <translation>Ein celestiales Artefakt ist kein Reliquiar (Typ 0), ein Reliquiar (Typ 1) oder ein Reliquiar, dessen Essenz entnommen werden kann (Typ 2).</translation>
    </message>
    <message>
        <source>Only a celestial artifact can be a reliquary.</source>
        <translation>Nur ein celestiales Artefakt kann ein Reliquiar sein.</translation>
    </message>
</context>
<context>
    <name>TCreationRules</name>
    <message>
        <source>You already have this choir attunement.</source>
        <translation>Sie haben diese Chor-Einstimmung bereits.</translation>
    </message>
    <message>
        <source>You already have this servitor attunement.</source>
        <translation>Sie haben diese Servitor-Einstimmung bereits.</translation>
    </message>
    <message>
        <source>You cannot remove this attunement.</source>
        <translation>Sie können diese Einstimmung nicht entfernen.</translation>
    </message>
    <message>
        <source>The song level must be greater than 0.</source>
        <translation>Die Stufe des Liedes muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The skill level must be greater than 0.</source>
        <translation>Die Stufe der Fertigkeit muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>You must detail a specification for this skill.</source>
        <translation>Sie müssen für diese Fertigkeit eine Spezialisierung angeben.</translation>
    </message>
    <message>
        <source>You must take at least 1 level on each vessel.</source>
        <translation>Sie müssen jede Hülle mit mindestens Stufe 1 nehmen.</translation>
    </message>
    <message>
        <source>You cannot take more than 3 and less than -2 points on charisma.</source>
        <translation>Sie können beim Charisma nicht mehr als 3 und nicht weniger als -2 Punkte nehmen.</translation>
    </message>
    <message>
        <source>You cannot take a role level lesser than 0.</source>
        <translation>Die Rollenstufe darf nicht kleiner als 0 sein.</translation>
    </message>
    <message>
        <source>You cannot take a status greater than your role level.</source>
        <translation>Der Status darf nicht größer als die Rollenstufe sein.</translation>
    </message>
    <message>
        <source>Your character has no body to alter: its file holds no vessel for it.</source>
        <translation>Ihr Charakter hat keinen Körper, der sich ändern ließe: Seine Datei enthält keine Hülle für ihn.</translation>
    </message>
    <message>
        <source>You must choose a servant class!</source>
        <translation>Sie müssen eine Dienerklasse wählen!</translation>
    </message>
    <message>
        <source>You must take at least 1 level on each servant.</source>
        <translation>Sie müssen jeden Diener mit mindestens Stufe 1 nehmen.</translation>
    </message>
    <message>
        <source>You must take at least 1 level on an artifact.</source>
        <translation>Sie müssen ein Artefakt mit mindestens Stufe 1 nehmen.</translation>
    </message>
    <message>
        <source>You must choose a skill.</source>
        <translation>Sie müssen eine Fertigkeit wählen.</translation>
    </message>
    <message>
        <source>You must choose a song.</source>
        <translation>Sie müssen ein Lied wählen.</translation>
    </message>
    <message>
        <source>The discord level must be greater than 0 and lesser than 6 (included).</source>
        <translation>Die Stufe der Dissonanz muss zwischen 1 und 6 (einschließlich) liegen.</translation>
    </message>
    <message>
        <source>You must detail a specification for this discord.</source>
        <translation>Sie müssen für diese Dissonanz eine Spezialisierung angeben.</translation>
    </message>
</context>
<context>
    <name>TExperience</name>
    <message>
        <source>A grant gives 1 to %1 points.</source>
        <extracomment>%1: the most points one grant may give.</extracomment>
        <translation>Eine Vergabe bringt 1 bis %1 Punkte.</translation>
    </message>
    <message>
        <source>The date of a grant must be a date written YYYY-MM-DD.</source>
        <translation>Das Datum einer Vergabe muss ein Datum der Form JJJJ-MM-TT sein.</translation>
    </message>
    <message>
        <source>The note of a grant may hold at most %1 bytes.</source>
        <extracomment>%1: a number of bytes.</extracomment>
        <translation>Die Notiz einer Vergabe darf höchstens %1 Bytes enthalten.</translation>
    </message>
</context>
<context>
    <name>TPageViews</name>
    <message>
        <source>%1 Song of %2</source>
        <comment>a realm and a song, both the game&apos;s names</comment>
        <translation>Lied %2 (%1)</translation>
    </message>
    <message>
        <source>%1 (%2) - Lvl: %3</source>
        <comment>a skill or discord, its specification, its level</comment>
        <translation>%1 (%2) - St.: %3</translation>
    </message>
    <message>
        <source>%1 - Lvl: %2</source>
        <comment>a skill or discord and its level</comment>
        <translation>%1 - St.: %2</translation>
    </message>
    <message>
        <source>%1 - Lvl: %2 / Cha: %3 / Role: %4 / Status: %5</source>
        <comment>a vessel: its name, level, charisma, role level and status</comment>
        <translation>%1 - St.: %2 / Cha: %3 / Rolle: %4 / Status: %5</translation>
    </message>
    <message>
        <source>%1 - Lvl: %2 / Cls: %3</source>
        <comment>a servant: its name, level and class</comment>
        <translation>%1 - St.: %2 / Kl.: %3</translation>
    </message>
    <message>
        <source>Buy Servant</source>
        <translation>Diener kaufen</translation>
    </message>
    <message>
        <source>Remove Servant</source>
        <translation>Diener entfernen</translation>
    </message>
    <message>
        <source>Alter Vessel</source>
        <translation>Hülle ändern</translation>
    </message>
    <message>
        <source>Remove Vessel</source>
        <translation>Hülle entfernen</translation>
    </message>
    <message>
        <source>Buy Vessel</source>
        <translation>Hülle kaufen</translation>
    </message>
    <message>
        <source>%1 (%2 Artifact) - Lvl: %3</source>
        <comment>an artifact: its name, realm and level</comment>
        <translation>%1 (%2-Artefakt) - St.: %3</translation>
    </message>
    <message>
        <source>%1 Song of %2</source>
        <comment>a realm and a song whose name starts with a vowel, both the game&apos;s names</comment>
        <translation>Lied %2 (%1)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>characteristics a skill may use: the first ones, the last one</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>characteristics a skill may use: the first ones, the next one</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>changes nothing in the cost</source>
        <translation>ändert nichts an den Kosten</translation>
    </message>
    <message>
        <source>changes the cost by %1</source>
        <comment>a signed number of resource points: +2, -3</comment>
        <translation>ändert die Kosten um %1</translation>
    </message>
    <message>
        <source>costs nothing</source>
        <translation>kostet nichts</translation>
    </message>
    <message>
        <source>gives %1 back</source>
        <comment>resource points a discord gives back</comment>
        <translation>gibt %1 zurück</translation>
    </message>
    <message>
        <source>costs %1</source>
        <comment>resource points a purchase takes</comment>
        <translation>kostet %1</translation>
    </message>
</context>
<context>
    <name>TPdfPictureStandIns</name>
    <message>
        <source>Cannot write the PDF: %1</source>
        <extracomment>A whole message. %1: the reason, a clause.</extracomment>
        <translation>Das PDF kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot make the PDF of the character sheet: %1</source>
        <extracomment>A whole message. %1: the reason, a clause.</extracomment>
        <translation>Das PDF des Charakterbogens kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Cannot make the PDF: the program&apos;s part that writes PDF files (%1) is missing or cannot be loaded: %2</source>
        <extracomment>A whole message. %1: the file name of the program&apos;s part that writes PDFs; %2: the reason, as the system gives it.</extracomment>
        <translation>Das PDF kann nicht erstellt werden: Der Programmteil, der PDF-Dateien schreibt (%1), fehlt oder kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>TPortraitImage</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2. A portrait may be a JPEG or PNG picture, or any other picture this system reads.</source>
        <extracomment>A whole message. %1: the picture&apos;s file; %2: the image reader&apos;s reason, in English.</extracomment>
        <translation>Das Bild „%1“ kann nicht gelesen werden: %2. Ein Porträt kann ein JPEG- oder PNG-Bild sein oder jedes andere Bild, das dieses System liest.</translation>
    </message>
    <message>
        <source>The picture is empty.</source>
        <translation>Das Bild ist leer.</translation>
    </message>
    <message>
        <source>The picture cannot be stored small enough for a character file.</source>
        <translation>Das Bild lässt sich nicht klein genug für eine Charakterdatei speichern.</translation>
    </message>
</context>
<context>
    <name>TRandomCharacter</name>
    <message>
        <source>an %1</source>
        <comment>a concept whose name begins with a vowel: an Angel</comment>
        <translation>das Konzept %1</translation>
    </message>
    <message>
        <source>a %1</source>
        <comment>a concept whose name begins with a consonant: a Demon</comment>
        <translation>das Konzept %1</translation>
    </message>
    <message>
        <source>there is no such kind or superior</source>
        <translation>diese Art oder dieses Oberhaupt gibt es nicht</translation>
    </message>
    <message>
        <source>no character can have the kind %1 and the superior %2</source>
        <comment>a celestial kind, a superior, both the game&apos;s names</comment>
        <translation>kein Charakter kann die Art %1 und das Oberhaupt %2 haben</translation>
    </message>
    <message>
        <source>there is no concept %1</source>
        <comment>the name given</comment>
        <translation>es gibt kein Konzept %1</translation>
    </message>
    <message>
        <source>%1 has no celestial kind</source>
        <comment>a concept with its article (an Angel)</comment>
        <translation>%1 hat keine Celestial-Art</translation>
    </message>
    <message>
        <source>%1 serves no superior</source>
        <comment>a concept with its article (an Angel)</comment>
        <translation>%1 dient keinem Oberhaupt</translation>
    </message>
    <message>
        <source>%1 cannot have the superior %2</source>
        <comment>a concept with its article (an Angel), a superior</comment>
        <translation>%1 kann nicht das Oberhaupt %2 haben</translation>
    </message>
    <message>
        <source>%1 cannot have the kind %2</source>
        <comment>a concept with its article (an Angel), a celestial kind</comment>
        <translation>%1 kann nicht die Art %2 haben</translation>
    </message>
    <message>
        <source>%1 of the kind %2 cannot have the superior %3</source>
        <comment>a concept with its article (an Angel), a celestial kind, a superior</comment>
        <translation>%1 der Art %2 kann nicht das Oberhaupt %3 haben</translation>
    </message>
</context>
<context>
    <name>TRuleBreaks</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a skill or discord and its specification</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>skill %1</source>
        <comment>a skill&apos;s name</comment>
        <translation>Fertigkeit %1</translation>
    </message>
    <message>
        <source>song %1 (%2)</source>
        <comment>a song&apos;s name and realm, the game&apos;s names</comment>
        <translation>Lied %1 (%2)</translation>
    </message>
    <message>
        <source>servant &quot;%1&quot;</source>
        <comment>a servant&apos;s description</comment>
        <translation>Diener „%1“</translation>
    </message>
    <message>
        <source>vessel &quot;%1&quot;</source>
        <comment>a vessel&apos;s description</comment>
        <translation>Hülle „%1“</translation>
    </message>
    <message>
        <source>artifact &quot;%1&quot;</source>
        <comment>an artifact&apos;s description</comment>
        <translation>Artefakt „%1“</translation>
    </message>
    <message>
        <source>discord %1</source>
        <comment>a discord&apos;s name</comment>
        <translation>Dissonanz %1</translation>
    </message>
    <message>
        <source>It is an attunement of %1, whom your character does not serve.</source>
        <comment>a superior&apos;s name</comment>
        <translation>Es ist eine Einstimmung von %1, dem Ihr Charakter nicht dient.</translation>
    </message>
    <message>
        <source>attunement %1</source>
        <comment>an attunement&apos;s name</comment>
        <translation>Einstimmung %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a thing of the character, the rule it breaks</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>It is held more than once: remove this one.</source>
        <translation>Sie ist mehrfach vorhanden: Entfernen Sie diese.</translation>
    </message>
    <message>
        <source>the free attunement of your kind, %1, is missing: add it again</source>
        <comment>an attunement&apos;s name</comment>
        <translation>die freie Einstimmung Ihrer Art, %1, fehlt: wieder hinzufügen</translation>
    </message>
    <message>
        <source>%1 forces are %2: forces cannot be below 0</source>
        <comment>a realm, a number</comment>
        <translation>%1-Kräfte sind %2: Kräfte können nicht unter 0 liegen</translation>
    </message>
    <message>
        <source>%1 is %2: a characteristic cannot be below 0</source>
        <comment>a characteristic, a number</comment>
        <translation>%1 ist %2: eine Eigenschaft kann nicht unter 0 liegen</translation>
    </message>
    <message>
        <source>the body&apos;s level is %1, not the corporeal forces, %2: enter the corporeal forces again</source>
        <comment>two numbers</comment>
        <translation>die Stufe des Körpers ist %1 statt der Corporeal-Kräfte (%2): Corporeal-Kräfte neu eingeben</translation>
    </message>
    <message>
        <source>It is an attunement of %1, whom your character does not serve.</source>
        <comment>a superior&apos;s name, which starts with a vowel</comment>
        <translation>Es ist eine Einstimmung von %1, dem Ihr Charakter nicht dient.</translation>
    </message>
</context>
<context>
    <name>TStandardDialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Unsaved Character</source>
        <translation>Ungespeicherter Charakter</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nicht jetzt</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Halvane Character Sheet</source>
        <translation>Halvane-Charakterbogen</translation>
    </message>
    <message>
        <source>%1, %2 (%3) of %4</source>
        <comment>name, concept (kind) of superior</comment>
        <translation>%1, %2 (%3) von %4</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <comment>name, concept (kind)</comment>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <comment>name, concept of superior</comment>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>name, concept</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>New Random Character</source>
        <translation>Neuer Zufallscharakter</translation>
    </message>
    <message>
        <source>Any</source>
        <comment>any concept</comment>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Character:</source>
        <translation>Charakter:</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>%1, %2 (%3) of %4</source>
        <comment>name, concept (kind) of superior, whose name starts with a vowel</comment>
        <translation>%1, %2 (%3) von %4</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <comment>name, concept of superior, whose name starts with a vowel</comment>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>Co&amp;ncept:</source>
        <translation>&amp;Konzept:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Roll again</source>
        <translation>&amp;Neu würfeln</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to %1.</source>
        <comment>the largest seed</comment>
        <translation>Der Startwert ist eine ganze Zahl von 0 bis %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <comment>a file&apos;s name</comment>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Grant Experience</source>
        <translation>Erfahrung vergeben</translation>
    </message>
    <message>
        <source>Session 4</source>
        <comment>an example of a grant&apos;s note</comment>
        <translation>Sitzung 4</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Punkte:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>The points are spent on the same steps, under the same rules and costs as at creation.</source>
        <translation>Die Punkte werden in denselben Schritten ausgegeben, nach denselben Regeln und Kosten wie bei der Erschaffung.</translation>
    </message>
    <message>
        <source>&amp;Grant</source>
        <translation>&amp;Vergeben</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %n change(s)</source>
        <extracomment>A save in the journal. %1: its date, YYYY-MM-DD; %n: how many changes it made.</extracomment>
        <translation>
            <numerusform>Gespeichert am %1: %n Änderung</numerusform>
            <numerusform>Gespeichert am %1: %n Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing yet: each save of a character that has a file notes what changed.</source>
        <translation>Noch nichts: Jedes Speichern eines Charakters, der schon eine Datei hat, vermerkt, was sich geändert hat.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TUndoStep</name>
    <message>
        <source>Remove Artifact</source>
        <translation>Artefakt entfernen</translation>
    </message>
    <message>
        <source>Buy Artifact</source>
        <translation>Artefakt kaufen</translation>
    </message>
    <message>
        <source>Add Choir Attunement</source>
        <translation>Chor-Einstimmung hinzufügen</translation>
    </message>
    <message>
        <source>Add Servitor Attunement</source>
        <translation>Servitor-Einstimmung hinzufügen</translation>
    </message>
    <message>
        <source>Remove Attunement</source>
        <translation>Einstimmung entfernen</translation>
    </message>
    <message>
        <source>Choose Concept</source>
        <translation>Konzept wählen</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Name ändern</translation>
    </message>
    <message>
        <source>Choose Kind</source>
        <translation>Art wählen</translation>
    </message>
    <message>
        <source>Edit Word</source>
        <translation>Wort ändern</translation>
    </message>
    <message>
        <source>Choose Superior</source>
        <translation>Oberhaupt wählen</translation>
    </message>
    <message>
        <source>Edit Superior</source>
        <translation>Oberhaupt ändern</translation>
    </message>
    <message>
        <source>Buy Discord</source>
        <translation>Dissonanz kaufen</translation>
    </message>
    <message>
        <source>Remove Discord</source>
        <translation>Dissonanz entfernen</translation>
    </message>
    <message>
        <source>Edit Forces</source>
        <translation>Kräfte ändern</translation>
    </message>
    <message>
        <source>Edit Characteristics</source>
        <translation>Eigenschaften ändern</translation>
    </message>
    <message>
        <source>Buy Skill</source>
        <translation>Fertigkeit kaufen</translation>
    </message>
    <message>
        <source>Remove Skill</source>
        <translation>Fertigkeit entfernen</translation>
    </message>
    <message>
        <source>Buy Song</source>
        <translation>Lied kaufen</translation>
    </message>
    <message>
        <source>Remove Song</source>
        <translation>Lied entfernen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Settle Resource Points</source>
        <translation>Ressourcenpunkte verrechnen</translation>
    </message>
    <message>
        <source>New Random Character</source>
        <translation>Neuer Zufallscharakter</translation>
    </message>
    <message>
        <source>Buy Servant %1</source>
        <comment>the servant&apos;s description</comment>
        <translation>Diener %1 kaufen</translation>
    </message>
    <message>
        <source>Buy Vessel %1</source>
        <comment>the vessel&apos;s description</comment>
        <translation>Hülle %1 kaufen</translation>
    </message>
    <message>
        <source>Alter Vessel %1</source>
        <comment>a mortal&apos;s body, by its description</comment>
        <translation>Hülle %1 ändern</translation>
    </message>
    <message>
        <source>Remove Vessel %1</source>
        <comment>the vessel&apos;s description</comment>
        <translation>Hülle %1 entfernen</translation>
    </message>
    <message>
        <source>Remove Servant %1</source>
        <comment>the servant&apos;s description</comment>
        <translation>Diener %1 entfernen</translation>
    </message>
    <message>
        <source>Choose Portrait</source>
        <translation>Porträt wählen</translation>
    </message>
    <message>
        <source>Remove Portrait</source>
        <translation>Porträt entfernen</translation>
    </message>
    <message>
        <source>Edit Notes</source>
        <translation>Notizen bearbeiten</translation>
    </message>
    <message>
        <source>Grant Experience</source>
        <translation>Erfahrung vergeben</translation>
    </message>
</context>
<context>
    <name>halvane::TArtifactsPage</name>
    <message>
        <source>Your Artifacts</source>
        <translation>Ihre Artefakte</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>&amp;Is reliquary</source>
        <translation>Ist &amp;Reliquiar</translation>
    </message>
    <message>
        <source>&amp;Remove Artifact</source>
        <translation>Artefakt &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Buy Artifact</source>
        <translation>Artefakt &amp;kaufen</translation>
    </message>
    <message>
        <source>Its essence
can be &amp;drawn</source>
        <translation>Essenz ist
&amp;abzapfbar</translation>
    </message>
    <message>
        <source>Artifact realm</source>
        <translation>Sphäre des Artefakts</translation>
    </message>
    <message>
        <source>The artifact&apos;s name; the same name changes the one you hold.</source>
        <translation>Der Name des Artefakts; derselbe Name ändert das Artefakt, das Sie schon haben.</translation>
    </message>
    <message>
        <source>A corporeal artifact costs its level in points, at least 1.</source>
        <translation>Ein körperliches Artefakt kostet seine Stufe in Punkten, mindestens 1.</translation>
    </message>
    <message>
        <source>An ethereal artifact costs 2 points a level and serves a skill.</source>
        <translation>Ein ätherisches Artefakt kostet 2 Punkte je Stufe und dient einer Fertigkeit.</translation>
    </message>
    <message>
        <source>A celestial artifact costs 3 points a level, 5 as a reliquary, 6 if its essence can be drawn; it holds a song.</source>
        <translation>Ein himmlisches Artefakt kostet 3 Punkte je Stufe, als Reliquiar 5, 6, wenn seine Essenz abgezapft werden kann; es birgt ein Lied.</translation>
    </message>
    <message>
        <source>The skill the artifact serves.</source>
        <translation>Die Fertigkeit, der das Artefakt dient.</translation>
    </message>
    <message>
        <source>The song the artifact holds.</source>
        <translation>Das Lied, das das Artefakt birgt.</translation>
    </message>
    <message>
        <source>A reliquary costs 5 points a level instead of 3.</source>
        <translation>Ein Reliquiar kostet 5 Punkte je Stufe statt 3.</translation>
    </message>
    <message>
        <source>A reliquary whose essence can be drawn costs 6 points a level.</source>
        <translation>Ein Reliquiar, dessen Essenz abgezapft werden kann, kostet 6 Punkte je Stufe.</translation>
    </message>
</context>
<context>
    <name>halvane::TAttunementsPage</name>
    <message>
        <source>Choir Attunements</source>
        <translation>Chor-Einstimmungen</translation>
    </message>
    <message>
        <source>Add &amp;Choir Attunement</source>
        <translation>&amp;Chor hinzufügen</translation>
    </message>
    <message>
        <source>Your Attunements</source>
        <translation>Ihre Einstimmungen</translation>
    </message>
    <message>
        <source>Servitor Attunements</source>
        <translation>Servitor-Einstimmungen</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Oberhaupt</translation>
    </message>
    <message>
        <source>Add &amp;Servitor Attunement</source>
        <translation>&amp;Servitor hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Attunement</source>
        <translation>Einstimmung &amp;entfernen</translation>
    </message>
    <message>
        <source>A choir attunement costs 5 points; the one your superior grants for your kind is free.</source>
        <translation>Eine Chor-Einstimmung kostet 5 Punkte; die, die Ihr Oberhaupt Ihrer Art gewährt, ist kostenlos.</translation>
    </message>
    <message>
        <source>The superior whose servitor attunements are listed.</source>
        <translation>Das Oberhaupt, dessen Diener-Einstimmungen aufgeführt werden.</translation>
    </message>
    <message>
        <source>A servitor attunement costs 10 points: one of your superior&apos;s, or of another superior of your side.</source>
        <translation>Eine Diener-Einstimmung kostet 10 Punkte: eine Ihres Oberhaupts oder eines anderen Oberhaupts Ihrer Seite.</translation>
    </message>
    <message>
        <source>The attunement your superior grants for your kind stays.</source>
        <translation>Die Einstimmung, die Ihr Oberhaupt Ihrer Art gewährt, bleibt.</translation>
    </message>
</context>
<context>
    <name>halvane::TCompareWindow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Konzept</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Oberhaupt</translation>
    </message>
    <message>
        <source>Points left</source>
        <comment>resource points not spent</comment>
        <translation>Punkte übrig</translation>
    </message>
    <message>
        <source>Experience</source>
        <comment>granted points not spent yet</comment>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>Compare %1 with %2</source>
        <comment>two files or characters</comment>
        <translation>%1 mit %2 vergleichen</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>held</source>
        <translation>vorhanden</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) marked in bold, where the two differ.</source>
        <comment>lines of the comparison</comment>
        <translation>
            <numerusform>%n Zeile fett markiert, wo sich beide unterscheiden.</numerusform>
            <numerusform>%n Zeilen fett markiert, wo sich beide unterscheiden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The two characters are the same.</source>
        <translation>Die beiden Charaktere sind gleich.</translation>
    </message>
</context>
<context>
    <name>halvane::TConceptPage</name>
    <message>
        <source>Character concept</source>
        <translation>Charakterkonzept</translation>
    </message>
    <message>
        <source>Brief Description:</source>
        <translation>Kurzbeschreibung:</translation>
    </message>
    <message>
        <source>Basic Details</source>
        <translation>Grunddaten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Oberhaupt</translation>
    </message>
    <message>
        <source>What the character is. Another concept starts this step over: it removes the name, the choices and everything bought.</source>
        <translation>Was der Charakter ist. Ein anderes Konzept beginnt diesen Schritt von vorn: Es entfernt den Namen, die Auswahl und alles Gekaufte.</translation>
    </message>
    <message>
        <source>Any name. Choosing a concept empties it, so choose the concept first.</source>
        <translation>Ein beliebiger Name. Die Wahl eines Konzepts leert ihn, wählen Sie also zuerst das Konzept.</translation>
    </message>
    <message>
        <source>The choir or band of an angel or demon; a remnant&apos;s kind decides its side.</source>
        <translation>Der Chor eines Engels oder die Schar eines Dämons; bei einem Remnant entscheidet die Art seine Seite.</translation>
    </message>
    <message>
        <source>The word the celestial stands for.</source>
        <translation>Das Wort, für das der Himmlische steht.</translation>
    </message>
    <message>
        <source>The superior grants its choir attunement of your kind for free. Choosing one removes everything bought so far.</source>
        <translation>Das Oberhaupt gewährt seine Chor-Einstimmung Ihrer Art kostenlos. Die Wahl eines Oberhaupts entfernt alles bisher Gekaufte.</translation>
    </message>
    <message>
        <source>The power the mortal serves, by name; it may stay empty.</source>
        <translation>Die Macht, der der Sterbliche dient, mit Namen; das Feld darf leer bleiben.</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <comment>a list of the resources</comment>
        <translation>Entfernt: %1</translation>
    </message>
    <message>
        <source>The new concept removed a resource; %1 brings it back.</source>
        <comment>%1 is the key of Undo, such as Ctrl+Z</comment>
        <translation>Das neue Konzept hat eine Ressource entfernt; %1 holt sie zurück.</translation>
    </message>
    <message numerus="yes">
        <source>The new concept removed %n resources; %1 brings them back.</source>
        <comment>%1 is the key of Undo, such as Ctrl+Z</comment>
        <translation>
            <numerusform>Das neue Konzept hat %n Ressource entfernt; %1 holt sie zurück.</numerusform>
            <numerusform>Das neue Konzept hat %n Ressourcen entfernt; %1 holt sie zurück.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::TDiscordsPage</name>
    <message>
        <source>Your Discords</source>
        <translation>Ihre Dissonanzen</translation>
    </message>
    <message>
        <source>Discords</source>
        <translation>Dissonanzen</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Dissonanz</translation>
    </message>
    <message>
        <source>Specific.</source>
        <translation>Spezial.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>&amp;Buy Discord</source>
        <translation>Dissonanz &amp;kaufen</translation>
    </message>
    <message>
        <source>&amp;Remove Discord</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>A discord gives back 3 points per level, from 1 to 6.</source>
        <translation>Eine Dissonanz gibt 3 Punkte je Stufe zurück, Stufe 1 bis 6.</translation>
    </message>
    <message>
        <source>What the discord is about; each specification is a discord of its own, taken apart.</source>
        <translation>Worauf sich die Dissonanz bezieht; jede Spezialisierung ist eine eigene Dissonanz und wird getrennt genommen.</translation>
    </message>
    <message>
        <source>The realm whose discords are listed.</source>
        <translation>Die Sphäre, deren Dissonanzen aufgeführt werden.</translation>
    </message>
    <message>
        <source>Takes the discord, or gives the one you hold the new level.</source>
        <translation>Nimmt die Dissonanz oder gibt der, die Sie schon haben, die neue Stufe.</translation>
    </message>
</context>
<context>
    <name>halvane::TFileCommands</name>
    <message>
        <source>Load your character sheet...</source>
        <translation>Charakter laden...</translation>
    </message>
    <message>
        <source>Halvane characters (*.hcs)</source>
        <translation>Halvane-Charaktere (*.hcs)</translation>
    </message>
    <message>
        <source>Save you character sheet...</source>
        <translation>Charakter speichern...</translation>
    </message>
    <message>
        <source>You must choose a concept before saving the character.</source>
        <translation>Sie müssen ein Konzept wählen, bevor Sie den Charakter speichern.</translation>
    </message>
    <message>
        <source>Your character has changes that are not saved yet. Do you want to save them first?</source>
        <translation>Ihr Charakter hat Änderungen, die noch nicht gespeichert sind. Möchten Sie sie zuerst speichern?</translation>
    </message>
    <message>
        <source>Some of what the file holds is unknown to this program or could not be read, and was left out or replaced:</source>
        <translation>Einiges in der Datei ist diesem Programm unbekannt oder konnte nicht gelesen werden und wurde ausgelassen oder ersetzt:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>entries of the file left out</comment>
        <translation>
            <numerusform>und %n weitere Kopie</numerusform>
            <numerusform>und %n weitere Kopien</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the character will not keep them.</source>
        <translation>Beim Speichern des Charakters bleibt dies nicht erhalten.</translation>
    </message>
    <message>
        <source>character</source>
        <comment>a file name for a character without a name</comment>
        <translation>Charakter</translation>
    </message>
    <message>
        <source>Export the character sheet...</source>
        <translation>Charakterbogen exportieren...</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>You must choose a concept before printing the character sheet.</source>
        <translation>Sie müssen ein Konzept wählen, bevor Sie den Charakterbogen drucken.</translation>
    </message>
    <message>
        <source>File loaded sucessfully!</source>
        <translation>Datei erfolgreich geladen!</translation>
    </message>
    <message>
        <source>File saved sucessfully!</source>
        <translation>Datei erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;</source>
        <comment>the file; a reason follows after a colon</comment>
        <translation>„%1“ kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Cannot save the character to &quot;%1&quot;</source>
        <comment>the file; a reason follows after a colon</comment>
        <translation>Der Charakter kann nicht in „%1“ gespeichert werden</translation>
    </message>
    <message>
        <source>Cannot export the character sheet to &quot;%1&quot;</source>
        <comment>the file; a reason follows after a colon</comment>
        <translation>Der Charakterbogen kann nicht nach „%1“ exportiert werden</translation>
    </message>
    <message>
        <source>%1: it is %2, not a character file. Choose a character file (*.hcs).</source>
        <comment>&quot;Cannot load ...&quot; with its file, what the file is (&quot;a folder&quot;, &quot;a named pipe&quot;)</comment>
        <translation>%1: Das ist %2, keine Charakterdatei. Wählen Sie eine Charakterdatei (*.hcs).</translation>
    </message>
    <message>
        <source>%1: it is %2, not a file, and was left as it is. Choose another name.</source>
        <comment>&quot;Cannot save ...&quot; with its file, what is there (&quot;a folder&quot;, &quot;a named pipe&quot;)</comment>
        <translation>%1: Das ist %2, keine Datei, und wurde unverändert gelassen. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1: it is not a character file, or it was damaged. Choose another character file; if this one was edited by hand, mend it.

What was found: %2.</source>
        <comment>&quot;Cannot load ...&quot; with its file, what was found</comment>
        <translation>%1: Das ist keine Charakterdatei, oder sie wurde beschädigt. Wählen Sie eine andere Charakterdatei; wenn diese von Hand bearbeitet wurde, reparieren Sie sie.

Gefunden wurde: %2.</translation>
    </message>
    <message>
        <source>%1: it is not a character file, or it was damaged at %2. Choose another character file; if this one was edited by hand, mend it there.

What was found: %3.</source>
        <comment>&quot;Cannot load ...&quot; with its file, where (line 3, column 7), what was found</comment>
        <translation>%1: Das ist keine Charakterdatei, oder sie wurde an %2 beschädigt. Wählen Sie eine andere Charakterdatei; wenn diese von Hand bearbeitet wurde, reparieren Sie sie dort.

Gefunden wurde: %3.</translation>
    </message>
    <message>
        <source>%1: you may not create files in the folder &quot;%2&quot;, so nothing was written. Choose another folder, such as your home folder.</source>
        <comment>&quot;Cannot save ...&quot; with its file, the folder</comment>
        <translation>%1: Sie dürfen im Ordner „%2“ keine Dateien anlegen, daher wurde nichts geschrieben. Wählen Sie einen anderen Ordner, etwa Ihren persönlichen Ordner.</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; does not exist, so nothing was written. Choose a folder that exists.</source>
        <comment>&quot;Cannot save ...&quot; with its file, the folder</comment>
        <translation>%1: Der Ordner „%2“ existiert nicht, daher wurde nichts geschrieben. Wählen Sie einen vorhandenen Ordner.</translation>
    </message>
    <message>
        <source>The character file &quot;%1&quot; no longer exists; it was removed from the recent characters.</source>
        <comment>the file</comment>
        <translation>Die Charakterdatei „%1“ existiert nicht mehr; sie wurde aus den zuletzt geöffneten Charakteren entfernt.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has changed since the character was loaded or last saved, perhaps in another window or by another program. Saving will overwrite those changes.

Overwrite it, or save the character under another name?</source>
        <comment>the file</comment>
        <translation>Die Datei „%1“ wurde geändert, seit der Charakter geladen oder zuletzt gespeichert wurde, vielleicht in einem anderen Fenster oder von einem anderen Programm. Beim Speichern werden diese Änderungen überschrieben.

Datei überschreiben oder den Charakter unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Character sheet exported to %1.</source>
        <comment>the PDF file&apos;s name</comment>
        <translation>Charakterbogen nach %1 exportiert.</translation>
    </message>
</context>
<context>
    <name>halvane::TForcesPage</name>
    <message>
        <source>Forces</source>
        <translation>Kräfte</translation>
    </message>
    <message>
        <source>%1 forces</source>
        <comment>a realm&apos;s name before it</comment>
        <translation>%1-Kräfte</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Trefferpunkte</translation>
    </message>
    <message>
        <source>Base Body Hits</source>
        <translation>Körper (Basis)</translation>
    </message>
    <message>
        <source>Mind Hits</source>
        <translation>Geist</translation>
    </message>
    <message>
        <source>Soul Hits</source>
        <translation>Seele</translation>
    </message>
    <message>
        <source>Body Hits</source>
        <translation>Körper</translation>
    </message>
    <message>
        <source>Forces: %1</source>
        <comment>the force points left</comment>
        <translation>Kräfte: %1</translation>
    </message>
    <message>
        <source>Characteristics: %1</source>
        <comment>the characteristic points left</comment>
        <translation>Eigenschaften: %1</translation>
    </message>
    <message>
        <source>Worked out from the forces and characteristics of its realm.</source>
        <translation>Berechnet aus den Kräften und Eigenschaften ihrer Sphäre.</translation>
    </message>
    <message>
        <source>The realm whose forces and characteristics you change.</source>
        <translation>Die Sphäre, deren Kräfte und Eigenschaften Sie ändern.</translation>
    </message>
    <message>
        <source>Spread the concept&apos;s forces over the three realms; each force gives characteristic points in its realm and 4 resource points.</source>
        <translation>Verteilen Sie die Kräfte des Konzepts auf die drei Sphären; jede Kraft gibt Eigenschaftspunkte in ihrer Sphäre und 4 Ressourcenpunkte.</translation>
    </message>
    <message>
        <source>Spread the realm&apos;s characteristic points over its two characteristics.</source>
        <translation>Verteilen Sie die Eigenschaftspunkte der Sphäre auf ihre zwei Eigenschaften.</translation>
    </message>
</context>
<context>
    <name>halvane::TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Zuletzt ge&amp;öffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>PDF &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Still to Do...</source>
        <translation>&amp;Noch offen...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>New Ran&amp;dom Character...</source>
        <translation>Neuer &amp;Zufallscharakter...</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Menü &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Open P&amp;arty Folder...</source>
        <translation>&amp;Gruppenordner öffnen...</translation>
    </message>
    <message>
        <source>Print &amp;Blank Sheet...</source>
        <translation>Leeren Bogen dr&amp;ucken...</translation>
    </message>
    <message>
        <source>Pencil &amp;Values</source>
        <translation>&amp;Werte für Bleistift</translation>
    </message>
    <message>
        <source>Print and Export PDF leave essence and hits as empty boxes beside their maximum</source>
        <translation>Drucken und PDF exportieren lassen Essenz und Trefferpunkte als leere Kästchen neben ihrem Höchstwert</translation>
    </message>
    <message>
        <source>C&amp;haracter</source>
        <translation>Charak&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Portrait...</source>
        <translation>&amp;Porträt...</translation>
    </message>
    <message>
        <source>&amp;Remove Portrait</source>
        <translation>Porträt &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Notes...</source>
        <translation>&amp;Notizen...</translation>
    </message>
    <message>
        <source>&amp;Grant Experience...</source>
        <translation>Erfahrung &amp;vergeben...</translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation>&amp;Journal...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Fillable PDF</source>
        <translation>&amp;Ausfüllbares PDF</translation>
    </message>
    <message>
        <source>Export PDF makes each value of the sheet a field that a PDF reader can change</source>
        <translation>PDF exportieren macht jeden Wert des Bogens zu einem Feld, das ein PDF-Betrachter ändern kann</translation>
    </message>
</context>
<context>
    <name>halvane::TNotesWindow</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>&amp;Backstory and notes of play, printed on the page after the sheet:</source>
        <translation>&amp;Vorgeschichte und Spielnotizen, gedruckt auf der Seite nach dem Bogen:</translation>
    </message>
</context>
<context>
    <name>halvane::TPartyWindow</name>
    <message numerus="yes">
        <source>to do (%n)</source>
        <comment>still-to-do items</comment>
        <translation>
            <numerusform>offen (%n)</numerusform>
            <numerusform>offen (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>breaks a rule (%n)</source>
        <comment>rules broken</comment>
        <translation>
            <numerusform>verstößt gegen eine Regel (%n)</numerusform>
            <numerusform>verstößt gegen Regeln (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Party: %1 — Halvane Character Generator</source>
        <comment>the folder&apos;s name</comment>
        <translation>Gruppe: %1 — Halvane Character Generator</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtern:</translation>
    </message>
    <message>
        <source>any name, concept, superior or state</source>
        <translation>Name, Konzept, Oberhaupt oder Stand</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Konzept</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Oberhaupt</translation>
    </message>
    <message>
        <source>Points left</source>
        <comment>resource points not spent</comment>
        <translation>Punkte übrig</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>when the file was written</comment>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Charaktere</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s), %1 complete</source>
        <comment>the characters in the folder, how many are complete</comment>
        <translation>
            <numerusform>%n Charakter, %1 vollständig</numerusform>
            <numerusform>%n Charaktere, %1 vollständig</numerusform>
        </translation>
    </message>
    <message>
        <source>Experience</source>
        <comment>granted points not spent yet</comment>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>Choose two characters (Ctrl+click) to see them side by side.</source>
        <translation>Zwei Charaktere wählen (Strg+Klick), um sie nebeneinander zu sehen.</translation>
    </message>
    <message>
        <source>Cannot add a page to the party&apos;s printout.</source>
        <translation>Dem Ausdruck der Gruppe kann keine Seite hinzugefügt werden.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <comment>the heading of a further page of the party&apos;s table</comment>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xport PDF...</source>
        <translation>PDF &amp;exportieren...</translation>
    </message>
    <message>
        <source>A table of the characters chosen, then their sheets; every character shown when none is chosen.</source>
        <translation>Eine Tabelle der gewählten Charaktere, dann ihre Bögen; alle angezeigten Charaktere, wenn keiner gewählt ist.</translation>
    </message>
    <message>
        <source>Party: %1</source>
        <comment>the heading of a party&apos;s printout: the folder&apos;s name</comment>
        <translation>Gruppe: %1</translation>
    </message>
    <message>
        <source>Export the party...</source>
        <translation>Die Gruppe exportieren...</translation>
    </message>
    <message>
        <source>The party&apos;s sheets were exported to %1.</source>
        <comment>the PDF file&apos;s name</comment>
        <translation>Die Bögen der Gruppe wurden nach %1 exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read: the table lists them, with no sheet.</source>
        <comment>files of the party left out of its printout</comment>
        <translation>
            <numerusform>%n Datei konnte nicht gelesen werden: Die Tabelle führt sie auf, ohne Bogen.</numerusform>
            <numerusform>%n Dateien konnten nicht gelesen werden: Die Tabelle führt sie auf, ohne Bogen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::TRecoveryCopy</name>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <comment>a file of the recovery copy, why not</comment>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>halvane::TRecoveryOffer</name>
    <message>
        <source>A character without a name</source>
        <translation>Ein Charakter ohne Namen</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a character&apos;s name in quotes</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Die Datei existiert nicht mehr.</translation>
    </message>
    <message>
        <source>A character you were working on was not saved. Restore it?</source>
        <translation>Ein Charakter, an dem Sie gearbeitet haben, wurde nicht gespeichert. Wiederherstellen?</translation>
    </message>
    <message numerus="yes">
        <source>%n characters you were working on were not saved. Restore the first one listed?</source>
        <extracomment>The recovery question at start. %n: the number of recovery copies (2 or more).</extracomment>
        <translation>
            <numerusform>%n Charakter, an dem Sie gearbeitet haben, wurde nicht gespeichert. Den ersten aufgeführten wiederherstellen?</numerusform>
            <numerusform>%n Charaktere, an denen Sie gearbeitet haben, wurden nicht gespeichert. Den ersten aufgeführten wiederherstellen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>recovery copies not listed</comment>
        <translation>
            <numerusform>und %n weitere Kopie</numerusform>
            <numerusform>und %n weitere Kopien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Discard deletes all %n.</source>
        <extracomment>Explains the Discard answer of the recovery question. %n: the number of recovery copies.</extracomment>
        <translation>
            <numerusform>Verwerfen löscht %n Kopie.</numerusform>
            <numerusform>Verwerfen löscht alle %n Kopien.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore brings back the first one listed, then asks about the others.</source>
        <translation>Wiederherstellen holt den ersten aufgeführten zurück und fragt dann nach den anderen.</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be loaded: %2</source>
        <comment>the copy&apos;s file, why not</comment>
        <translation>Die Wiederherstellungskopie „%1“ kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>%1, of unknown origin, as it was at %2.</source>
        <comment>the character&apos;s name, a date and time</comment>
        <translation>%1, Herkunft unbekannt, Stand %2.</translation>
    </message>
    <message>
        <source>%1, never saved, as it was at %2.</source>
        <comment>the character&apos;s name, a date and time</comment>
        <translation>%1, nie gespeichert, Stand %2.</translation>
    </message>
    <message>
        <source>%1, from &quot;%2&quot;, as it was at %3.</source>
        <comment>the character&apos;s name, its file, a date and time</comment>
        <translation>%1, aus „%2“, Stand %3.</translation>
    </message>
    <message>
        <source>The file is newer than this copy: it was saved at %1.</source>
        <comment>a date and time</comment>
        <translation>Die Datei ist neuer als diese Kopie: Sie wurde am %1 gespeichert.</translation>
    </message>
    <message>
        <source>These recovery copies cannot be loaded and were kept as they are, so that nothing is lost:

%1</source>
        <comment>the copies, one a line, each with why it cannot be loaded</comment>
        <translation>Diese Wiederherstellungskopien können nicht geladen werden und wurden unverändert aufbewahrt, damit nichts verloren geht:

%1</translation>
    </message>
</context>
<context>
    <name>halvane::TSkillsPage</name>
    <message>
        <source>Your Skills</source>
        <translation>Ihre Fertigkeiten</translation>
    </message>
    <message>
        <source>Available Skills</source>
        <translation>Verfügbare Fertigkeiten</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Fertigkeit</translation>
    </message>
    <message>
        <source>Specific.</source>
        <translation>Spezial.</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Grundwert</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>&amp;Buy Skill</source>
        <translation>Fertigkeit &amp;kaufen</translation>
    </message>
    <message>
        <source>&amp;Remove Skill</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>A skill costs its level in points, at least 1.</source>
        <translation>Eine Fertigkeit kostet ihre Stufe in Punkten, mindestens 1.</translation>
    </message>
    <message>
        <source>What the skill is about; each specification is a skill of its own, bought apart.</source>
        <translation>Worauf sich die Fertigkeit bezieht; jede Spezialisierung ist eine eigene Fertigkeit und wird getrennt gekauft.</translation>
    </message>
    <message>
        <source>Buys the skill, or gives the one you hold the new level.</source>
        <translation>Kauft die Fertigkeit oder gibt der, die Sie schon haben, die neue Stufe.</translation>
    </message>
</context>
<context>
    <name>halvane::TSongsPage</name>
    <message>
        <source>Your Songs</source>
        <translation>Ihre Lieder</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Lieder</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Lied</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>&amp;Buy Song</source>
        <translation>Lied &amp;kaufen</translation>
    </message>
    <message>
        <source>&amp;Remove Song</source>
        <translation>Lied &amp;entfernen</translation>
    </message>
    <message>
        <source>A song costs its level in points, at least 1; mortals learn corporeal songs only.</source>
        <translation>Ein Lied kostet seine Stufe in Punkten, mindestens 1; Sterbliche lernen nur körperliche Lieder.</translation>
    </message>
    <message>
        <source>The realm whose songs are listed.</source>
        <translation>Die Sphäre, deren Lieder aufgeführt werden.</translation>
    </message>
    <message>
        <source>Buys the song, or gives the one you hold the new level.</source>
        <translation>Kauft das Lied oder gibt dem, das Sie schon haben, die neue Stufe.</translation>
    </message>
</context>
<context>
    <name>halvane::TTabStrip</name>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
</context>
<context>
    <name>halvane::TToDoStrip</name>
    <message>
        <source>Still to do</source>
        <translation>Noch offen</translation>
    </message>
    <message>
        <source>The character is complete.</source>
        <translation>Der Charakter ist vollständig.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a step&apos;s name and what is still to do there</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Breaks a rule (%1): %2</source>
        <comment>how many rules the character breaks, the first of them</comment>
        <translation>Verstößt gegen eine Regel (%1): %2</translation>
    </message>
    <message>
        <source>Still to do (%1): %2</source>
        <comment>how many things are still to do, the first of them</comment>
        <translation>Noch offen (%1): %2</translation>
    </message>
    <message>
        <source>The character is complete; %1.</source>
        <comment>what is left of the grants: 5 experience points to spend</comment>
        <translation>Der Charakter ist vollständig; %1.</translation>
    </message>
</context>
<context>
    <name>halvane::TVesselsPage</name>
    <message>
        <source>Your Vessels</source>
        <translation>Ihre Hüllen</translation>
    </message>
    <message>
        <source>Your Servants</source>
        <translation>Ihre Diener</translation>
    </message>
    <message>
        <source>Vessel/Servant</source>
        <translation>Hülle/Diener</translation>
    </message>
    <message>
        <source>Vessel</source>
        <translation>Hülle</translation>
    </message>
    <message>
        <source>Servant</source>
        <translation>Diener</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Charisma lvl.</source>
        <translation>Charisma</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Role lvl.</source>
        <translation>Rollenstufe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Buy Vessel/Servant</source>
        <translation>Hülle/Diener kaufen</translation>
    </message>
    <message>
        <source>Remove Vessel/Servant</source>
        <translation>Hülle/Diener entfernen</translation>
    </message>
    <message>
        <source>Whether you buy a vessel or a servant.</source>
        <translation>Ob Sie eine Hülle oder einen Diener kaufen.</translation>
    </message>
    <message>
        <source>The vessel or servant&apos;s name; the same name changes the one you hold.</source>
        <translation>Der Name der Hülle oder des Dieners; derselbe Name ändert die Hülle oder den Diener, den Sie schon haben.</translation>
    </message>
    <message>
        <source>A vessel costs 3 points a level; a servant costs its level times its class, halved and rounded up. At least 1.</source>
        <translation>Eine Hülle kostet 3 Punkte je Stufe; ein Diener kostet seine Stufe mal seine Klasse, halbiert und aufgerundet. Mindestens 1.</translation>
    </message>
    <message>
        <source>Charisma costs 2 points a level, from -2 to 3.</source>
        <translation>Charisma kostet 2 Punkte je Stufe, von -2 bis 3.</translation>
    </message>
    <message>
        <source>The role&apos;s level, 0 or more; the role costs its level times its status, halved.</source>
        <translation>Die Stufe der Rolle, 0 oder mehr; die Rolle kostet ihre Stufe mal ihren Status, halbiert.</translation>
    </message>
    <message>
        <source>The status in the role, not above the role&apos;s level.</source>
        <translation>Der Status in der Rolle, nicht höher als die Stufe der Rolle.</translation>
    </message>
    <message>
        <source>The servant&apos;s class: the higher, the more each level costs.</source>
        <translation>Die Klasse des Dieners: Je höher, desto mehr kostet jede Stufe.</translation>
    </message>
</context>
<context>
    <name>halvane::TWizardPage</name>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
</context>
<context>
    <name>halvane::TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Halvane</source>
        <translation>Über Halvane</translation>
    </message>
    <message>
        <source>The game&apos;s logo: the word HALVANE</source>
        <translation>Das Logo des Spiels: das Wort HALVANE</translation>
    </message>
    <message>
        <source>Halvane is a registered trademark of its publisher.</source>
        <translation>Halvane ist eine eingetragene Marke seines Verlags.</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>This character generator was written while its author
was running a Halvane game for a group of friends. It is
offered to the whole community of Halvane players, who
have few good tools of their own.
When it was written, no other free* program with the
same purpose was known to its author.
Suggestions, comments and offers are welcome through
the author&apos;s web site: https://halvane.example.org/
Thank you for using it.

Have a good play!</source>
        <comment>keep the lines as short: the box does not wrap them</comment>
        <translation>Dieser Charaktergenerator entstand, während sein Autor
für eine Gruppe von Freunden Halvane leitete. Er steht
der ganzen Gemeinschaft der Halvane-Spieler zur
Verfügung, die nur wenige gute eigene Werkzeuge hat.
Als er entstand, kannte sein Autor kein anderes
freies* Programm mit demselben Zweck.
Vorschläge, Kommentare und Angebote sind willkommen über
die Website des Autors: https://halvane.example.org/
Danke, dass Sie ihn verwenden.

Viel Spaß beim Spielen!</translation>
    </message>
    <message>
        <source>(*) - After this program was finished, its author came upon another, very complete
character creator for the game, distributed as trial software.</source>
        <comment>keep the lines as short: the box does not wrap them</comment>
        <translation>(*) - Nachdem dieses Programm fertig war, stieß sein Autor auf einen anderen, sehr
vollständigen Charaktergenerator für das Spiel, der als Testversion vertrieben wird.</translation>
    </message>
</context>
<context>
    <name>halvane::TfrmCharacterCreation</name>
    <message>
        <source>Unsaved work has no recovery copy: save it.</source>
        <translation>Für ungespeicherte Arbeit gibt es keine Wiederherstellungskopie: Speichern Sie sie.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>%1 names the step, such as Buy Skill</comment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>%1 names the step, such as Buy Skill</comment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Halvane Character Generator[*]</source>
        <comment>[*] is where the mark of unsaved changes goes</comment>
        <translation>Halvane-Charaktergenerator[*]</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Halvane Character Generator (breaks a rule)[*]</source>
        <comment>[*] is where the mark of unsaved changes goes</comment>
        <translation>Halvane-Charaktergenerator (verstößt gegen eine Regel)[*]</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: %1</source>
        <comment>why not</comment>
        <translation>Die Wiederherstellungskopie kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Resources: %1</source>
        <comment>the resource points left</comment>
        <translation>Ressourcen: %1</translation>
    </message>
    <message>
        <source>%1[*] — Halvane Character Generator (breaks a rule)</source>
        <comment>%1 is the character file&apos;s name; [*] is where the mark of unsaved changes goes</comment>
        <translation>%1[*] — Halvane-Charaktergenerator (verletzt eine Regel)</translation>
    </message>
    <message>
        <source>%1[*] — Halvane Character Generator</source>
        <comment>%1 is the character file&apos;s name; [*] is where the mark of unsaved changes goes</comment>
        <translation>%1[*] — Halvane-Charaktergenerator</translation>
    </message>
    <message>
        <source>Open a party folder...</source>
        <translation>Einen Gruppenordner öffnen...</translation>
    </message>
    <message>
        <source>Choose a Portrait</source>
        <translation>Porträt wählen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp);;All files (*)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.bmp *.gif *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Compare with a character file...</source>
        <translation>Mit einer Charakterdatei vergleichen...</translation>
    </message>
    <message>
        <source>Halvane characters (*.hcs)</source>
        <translation>Halvane-Charaktere (*.hcs)</translation>
    </message>
    <message>
        <source>This window</source>
        <comment>the character being edited, beside a file</comment>
        <translation>Dieses Fenster</translation>
    </message>
</context>
<context>
    <name>halvane::TfrmCharacterSheet</name>
    <message numerus="yes">
        <source>+%n more</source>
        <comment>entries left out of a memo</comment>
        <translation>
            <numerusform>+%n weiterer</numerusform>
            <numerusform>+%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Halvane Character Sheet</source>
        <translation>Halvane-Charakterbogen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Superior:</source>
        <translation>Oberhaupt:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Wort:</translation>
    </message>
    <message>
        <source>Attunements &amp; Distinctions</source>
        <translation>Einstimmungen &amp; Auszeichnungen</translation>
    </message>
    <message>
        <source>Discords</source>
        <translation>Dissonanzen</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Cannot make the PDF of the character sheet.</source>
        <translation>Das PDF des Charakterbogens kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Halvane character</source>
        <translation>Halvane-Charakter</translation>
    </message>
    <message>
        <source>Cannot finish the PDF of the character sheet.</source>
        <translation>Das PDF des Charakterbogens kann nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Halvane character sheet</source>
        <translation>Halvane-Charakterbogen</translation>
    </message>
    <message>
        <source>A roster needs at least one character.</source>
        <translation>Eine Charakterliste braucht mindestens einen Charakter.</translation>
    </message>
    <message>
        <source>Cannot make the PDF of the roster.</source>
        <translation>Das PDF der Charakterliste kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Halvane roster</source>
        <translation>Halvane-Charakterliste</translation>
    </message>
    <message>
        <source>Cannot add a page to the PDF of the roster.</source>
        <translation>Dem PDF der Charakterliste kann keine Seite hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Cannot finish the PDF of the roster.</source>
        <translation>Das PDF der Charakterliste kann nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language tag of this translation, as a PDF names the language of its text (de, fr, pt-BR)</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>the heading of the page of notes of a character without a name</comment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <comment>the heading of a page of notes after the first: the name</comment>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>continued on the next page</source>
        <translation>Fortsetzung auf der nächsten Seite</translation>
    </message>
    <message>
        <source>Cannot add a page for the notes.</source>
        <translation>Für die Notizen kann keine Seite hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Essence</source>
        <translation>Essenz</translation>
    </message>
    <message>
        <source>Body Hits</source>
        <translation>Trefferpunkte Körper</translation>
    </message>
    <message>
        <source>Mind Hits</source>
        <translation>Trefferpunkte Geist</translation>
    </message>
    <message>
        <source>Soul Hits</source>
        <translation>Trefferpunkte Seele</translation>
    </message>
    <message>
        <source>Blank Halvane character sheet</source>
        <translation>Leerer Halvane-Charakterbogen</translation>
    </message>
</context>
<context>
    <name>hcstool</name>
    <message>
        <source>hcstool: the sheet leaves out what %1 holds that is unknown to this program or could not be read:</source>
        <extracomment>Followed by a list, one entry per line. %1: the character file&apos;s path.</extracomment>
        <translation>hcstool: Der Bogen lässt aus, was %1 enthält und diesem Programm unbekannt ist oder nicht gelesen werden konnte:</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>vollständig</translation>
    </message>
    <message>
        <source>still to do (%1)</source>
        <extracomment>In check&apos;s output after a file name. %1: the number of items.</extracomment>
        <translation>noch offen (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a step and what it still lacks</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 takes a whole number, not &quot;%2&quot;</source>
        <extracomment>A refused option. %1: the option (--seed); %2: what was given.</extracomment>
        <translation>%1 erwartet eine ganze Zahl, nicht „%2“</translation>
    </message>
    <message>
        <source>unknown %1 &quot;%2&quot; (one of: %3)</source>
        <comment>an option&apos;s name without its dashes, the value given, the values known</comment>
        <translation>unbekannter Wert für %1: „%2“ (möglich: %3)</translation>
    </message>
    <message>
        <source>random takes one OUT, not &quot;%1&quot; too</source>
        <extracomment>A refused command line; OUT is the argument&apos;s name in the help. %1: the extra argument.</extracomment>
        <translation>random erwartet ein einziges OUT, nicht zusätzlich „%1“</translation>
    </message>
    <message>
        <source>this hcstool was built without the sheet&apos;s painter: no --pdf</source>
        <translation>dieses hcstool wurde ohne den Zeichner des Bogens gebaut: kein --pdf</translation>
    </message>
    <message>
        <source>%1 takes a value</source>
        <extracomment>A refused option. %1: the option, e.g. --seed.</extracomment>
        <translation>%1 erwartet einen Wert</translation>
    </message>
    <message>
        <source>--count takes 1 to %1</source>
        <extracomment>A refused option. %1: the largest count.</extracomment>
        <translation>--count erwartet 1 bis %1</translation>
    </message>
    <message>
        <source>--roster takes a file name</source>
        <translation>--roster erwartet einen Dateinamen</translation>
    </message>
    <message>
        <source>this hcstool was built without the sheet&apos;s painter: no --roster</source>
        <translation>dieses hcstool wurde ohne den Zeichner des Bogens gebaut: kein --roster</translation>
    </message>
    <message>
        <source>unknown option %1 for random</source>
        <extracomment>A refused option. %1: the option given.</extracomment>
        <translation>unbekannte Option %1 für random</translation>
    </message>
    <message>
        <source>random takes OUT, the file (or with --count the folder) to write</source>
        <translation>random erwartet OUT, die zu schreibende Datei (oder mit --count den Ordner)</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <extracomment>A whole message. %1: a folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine gleichnamige Datei ist im Weg</translation>
    </message>
    <message>
        <source>seed %1: %2 (%3, %4)</source>
        <comment>a seed, the file written, the character&apos;s name and concept</comment>
        <translation>Startwert %1: %2 (%3, %4)</translation>
    </message>
    <message>
        <source>roster: %1</source>
        <extracomment>Prefix of an error about the roster PDF. %1: the message.</extracomment>
        <translation>Charakterliste: %1</translation>
    </message>
    <message>
        <source>print the character in FILE as one JSON object</source>
        <translation>den Charakter in FILE als ein JSON-Objekt ausgeben</translation>
    </message>
    <message>
        <source>load IN and save it to OUT</source>
        <translation>IN laden und als OUT speichern</translation>
    </message>
    <message>
        <source>paint IN&apos;s character sheet into OUT.pdf</source>
        <translation>den Charakterbogen von IN in OUT.pdf zeichnen</translation>
    </message>
    <message>
        <source>tell whether each FILE is complete, or what it lacks</source>
        <translation>zu jeder FILE angeben, ob sie vollständig ist oder was fehlt</translation>
    </message>
    <message>
        <source>make a random character into the file OUT (with --count, K of them into the folder OUT)</source>
        <translation>einen Zufallscharakter in die Datei OUT schreiben (mit --count K davon in den Ordner OUT)</translation>
    </message>
    <message>
        <source>hcstool: %1</source>
        <extracomment>Prefix of every error of the command-line tool; hcstool is its name. %1: the message.</extracomment>
        <translation>hcstool: %1</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Usage: hcstool COMMAND ARGUMENTS...
Check and convert Halvane character files (*.hcs) without the window.

Commands:
</source>
        <translation>Aufruf: hcstool BEFEHL ARGUMENTE...
Halvane-Charakterdateien (*.hcs) ohne das Fenster prüfen und umwandeln.

Befehle:
</translation>
    </message>
    <message>
        <source>hcstool (Halvane Character Sheet) %1</source>
        <extracomment>The answer to --version. %1: the version number.</extracomment>
        <translation>hcstool (Halvane Character Sheet) %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <extracomment>A refused command line. %1: a command or option.</extracomment>
        <translation>%1 erwartet keine Argumente</translation>
    </message>
    <message>
        <source>hcstool: cannot write the output</source>
        <translation>hcstool: die Ausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <comment>a command and its arguments</comment>
        <translation>%1 erwartet %2</translation>
    </message>
    <message>
        <source>unknown option %1 (a file of that name: ./%1)</source>
        <extracomment>A refused option that is also a file&apos;s name; ./%1 is how to name the file. %1: what was given.</extracomment>
        <translation>unbekannte Option %1 (eine Datei dieses Namens: ./%1)</translation>
    </message>
    <message>
        <source>check takes FILE... [--json]</source>
        <translation>check erwartet FILE... [--json]</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>A refused option. %1: what was given.</extracomment>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <extracomment>A refused command. %1: what was given.</extracomment>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>breaks a rule (%1), still to do (%2)</source>
        <extracomment>In check&apos;s output after a file name. %1 and %2: numbers of items.</extracomment>
        <translation>verstößt gegen eine Regel (%1), noch offen (%2)</translation>
    </message>
    <message>
        <source>%1, breaks a rule: %2</source>
        <comment>a step and the rule broken there</comment>
        <translation>%1, Regelverstoß: %2</translation>
    </message>
    <message>
        <source>--seed %1 with --count %2 passes the last seed, %3</source>
        <extracomment>A refused option. %1: the first seed; %2: the count; %3: the largest seed.</extracomment>
        <translation>--seed %1 mit --count %2 geht über den letzten Startwert, %3, hinaus</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: a file of that name is already there, and the sheet of a random character never replaces one; nothing was written.</source>
        <extracomment>A whole message. %1: the PDF file&apos;s path.</extracomment>
        <translation>Die PDF-Datei „%1“ kann nicht geschrieben werden: dort liegt bereits eine Datei dieses Namens, und der Bogen eines Zufallscharakters ersetzt nie eine; nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>it is the folder the characters are written to</source>
        <translation>sie ist der Ordner, in den die Charaktere geschrieben werden</translation>
    </message>
    <message>
        <source>it is the file the character is written to</source>
        <translation>sie ist die Datei, in die der Charakter geschrieben wird</translation>
    </message>
    <message>
        <source>it is the file the character&apos;s sheet is written to</source>
        <translation>sie ist die Datei, in die der Bogen des Charakters geschrieben wird</translation>
    </message>
    <message>
        <source>hcstool: stopped by a signal; characters written: %1 of %2, each on its line of the output</source>
        <extracomment>%1 and %2: numbers of characters.</extracomment>
        <translation>hcstool: durch ein Signal angehalten; geschriebene Charaktere: %1 von %2, jeder mit seiner Zeile in der Ausgabe</translation>
    </message>
    <message>
        <source>hcstool: the roster %1 was not written</source>
        <extracomment>%1: the roster PDF&apos;s path.</extracomment>
        <translation>hcstool: die Charakterliste %1 wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>Options of random (it prints the seed of each character it makes):</source>
        <translation>Optionen von random (es gibt den Startwert jedes erzeugten Charakters aus):</translation>
    </message>
    <message>
        <source>one of the nine concepts (&quot;Soldier of God&quot;...); else any</source>
        <translation>eines der neun Konzepte (&quot;Soldier of God&quot;...); sonst
ein beliebiges</translation>
    </message>
    <message>
        <source>the celestial kind, where the concept has one</source>
        <translation>die Celestial-Art, wo das Konzept eine hat</translation>
    </message>
    <message>
        <source>the superior, where the concept serves one</source>
        <translation>das Oberhaupt, wo das Konzept einem dient</translation>
    </message>
    <message>
        <source>the character&apos;s name; else one made up for its side</source>
        <translation>der Name des Charakters; sonst einer, der zu seiner
Seite passt</translation>
    </message>
    <message>
        <source>the first seed (0 to 18446744073709551615); else drawn</source>
        <translation>der erste Startwert (0 bis 18446744073709551615);
sonst zufällig</translation>
    </message>
    <message>
        <source>K characters (1 to 10000), seeds N to N+K-1, into the
folder OUT, each file named after its character</source>
        <translation>K Charaktere (1 bis 10000), Startwerte N bis N+K-1, in
den Ordner OUT, jede Datei nach ihrem Charakter benannt</translation>
    </message>
    <message>
        <source>also paint each character&apos;s sheet, next to its file</source>
        <translation>zusätzlich den Bogen jedes Charakters neben seine
Datei zeichnen</translation>
    </message>
    <message>
        <source>every character&apos;s sheet in one PDF, one to a page</source>
        <translation>die Bögen aller Charaktere in einem PDF, einer pro Seite</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be loaded or saved, or a saved one
may not be safe on disk yet (the reason is on stderr), 2 wrong usage.
check, roster: 0 every character is complete, 1 one lacks something or
breaks a rule, 2 a file cannot be read (the reason is on stderr) or wrong
usage.</source>
        <translation>Rückgabewert: 0 erledigt, 1 eine Datei konnte nicht geladen oder gespeichert
werden, oder eine gespeicherte ist vielleicht noch nicht sicher auf dem
Datenträger (der Grund steht auf stderr), 2 falscher Aufruf.
check, roster: 0 jeder Charakter ist vollständig, 1 einem fehlt etwas oder er
verstößt gegen eine Regel, 2 eine Datei kann nicht gelesen werden (der Grund
steht auf stderr) oder falscher Aufruf.</translation>
    </message>
    <message>
        <source>to do (%1)</source>
        <comment>the number of still-to-do items</comment>
        <translation>offen (%1)</translation>
    </message>
    <message>
        <source>breaks a rule (%1)</source>
        <comment>the number of rules broken</comment>
        <translation>verstößt gegen eine Regel (%1)</translation>
    </message>
    <message>
        <source>File</source>
        <comment>a column of the party roster</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a column of the party roster</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Concept</source>
        <comment>a column of the party roster</comment>
        <translation>Konzept</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>a column of the party roster</comment>
        <translation>Art</translation>
    </message>
    <message>
        <source>Superior</source>
        <comment>a column of the party roster</comment>
        <translation>Oberhaupt</translation>
    </message>
    <message>
        <source>Forces</source>
        <comment>a column of the party roster: corporeal/ethereal/celestial</comment>
        <translation>Kräfte</translation>
    </message>
    <message>
        <source>Points left</source>
        <comment>a column of the party roster: resource points not spent</comment>
        <translation>Punkte übrig</translation>
    </message>
    <message>
        <source>State</source>
        <comment>a column of the party roster</comment>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>a column of the party roster: when the file was written</comment>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>list the characters in the folder DIR, one row each</source>
        <translation>die Charaktere im Ordner DIR auflisten, eine Zeile je Charakter</translation>
    </message>
    <message>
        <source>roster takes --json or --csv, not both</source>
        <translation>roster nimmt --json oder --csv, nicht beides</translation>
    </message>
    <message>
        <source>hcstool: the sheet&apos;s painter %1 could not be started: %2</source>
        <comment>the painting helper program, why not</comment>
        <translation>hcstool: Der Zeichner des Bogens %1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>paint a blank character sheet into OUT.pdf</source>
        <translation>einen leeren Charakterbogen in OUT.pdf zeichnen</translation>
    </message>
    <message>
        <source>Options of blank:</source>
        <translation>Optionen von blank:</translation>
    </message>
    <message>
        <source>the language of the sheet&apos;s captions (en, de, fr); by default the user&apos;s</source>
        <translation>die Sprache der Beschriftungen des Bogens (en, de, fr); ohne Angabe die des Benutzers</translation>
    </message>
    <message>
        <source>--language takes a language, as de or fr</source>
        <translation>--language verlangt eine Sprache, etwa de oder fr</translation>
    </message>
    <message>
        <source>Options of pdf:</source>
        <translation>Optionen von pdf:</translation>
    </message>
    <message>
        <source>leave essence and hits as empty boxes beside their maximum, for a pencil</source>
        <translation>Essenz und Trefferpunkte als leere Kästchen neben ihrem Höchstwert lassen, für einen Bleistift</translation>
    </message>
    <message>
        <source>Cannot paint a blank sheet in the language &quot;%1&quot;: there is no translation for it.</source>
        <extracomment>A whole message. %1: the language code given (de, fr).</extracomment>
        <translation>Ein leerer Bogen kann nicht in der Sprache „%1“ gezeichnet werden: Für sie gibt es keine Übersetzung.</translation>
    </message>
    <message>
        <source>tell what differs between the characters of A and B</source>
        <translation>sagen, worin sich die Charaktere von A und B unterscheiden</translation>
    </message>
    <message>
        <source>diff takes A B [--json]</source>
        <translation>diff erwartet A B [--json]</translation>
    </message>
    <message>
        <source>grant N experience points to the character of each FILE</source>
        <translation>dem Charakter jeder DATEI N Erfahrungspunkte vergeben</translation>
    </message>
    <message>
        <source>--points takes a whole number, not &quot;%1&quot;</source>
        <extracomment>A refused option. %1: what was given.</extracomment>
        <translation>--points erwartet eine ganze Zahl, nicht „%1“</translation>
    </message>
    <message>
        <source>No character was granted anything: every file must be read first.</source>
        <translation>Kein Charakter hat etwas erhalten: Zuerst muss jede Datei gelesen werden.</translation>
    </message>
    <message>
        <source>%1: cannot be replaced (%2); no character was granted anything.</source>
        <extracomment>%1: a file; %2: the system&apos;s reason.</extracomment>
        <translation>%1: kann nicht ersetzt werden (%2); kein Charakter hat etwas erhalten.</translation>
    </message>
    <message>
        <source>%1: not granted</source>
        <extracomment>%1: a file.</extracomment>
        <translation>%1: nicht vergeben</translation>
    </message>
    <message>
        <source>%1: granted %2 points, %3 left to spend</source>
        <extracomment>In grant&apos;s output. %1: a file; %2: the points granted; %3: the resource points now left to spend.</extracomment>
        <translation>%1: %2 Punkte vergeben, %3 noch auszugeben</translation>
    </message>
    <message>
        <source>grant takes --points N [--note TEXT] [--date YYYY-MM-DD] FILE...</source>
        <translation>grant erwartet --points N [--note TEXT] [--date YYYY-MM-DD] DATEI...</translation>
    </message>
    <message>
        <source>grant: 0 every character got the grant, 1 one did not, 2 a file cannot be
read or wrong usage. diff: 0 the same, 1 they differ, 2 a file cannot be read.</source>
        <translation>grant: 0 jeder Charakter hat die Vergabe erhalten, 1 einer nicht, 2 eine Datei
ist nicht lesbar oder falscher Aufruf. diff: 0 gleich, 1 verschieden, 2 eine
Datei ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Experience</source>
        <comment>a column of the party roster: granted points not spent yet</comment>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>make each value of the sheet a form field that a PDF reader can change</source>
        <translation>jeden Wert des Bogens zu einem Formularfeld machen, das ein PDF-Betrachter ändern kann</translation>
    </message>
    <message>
        <source>write IN&apos;s character as a JSON document to OUT, or to stdout</source>
        <translation>den Charakter aus IN als JSON-Dokument nach OUT oder auf stdout schreiben</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: not in the JSON document, as a load leaves it out: %2</source>
        <extracomment>A warning of hcstool export, one line for each thing. %1: the file; %2: what the load left out of the character, such as skill &quot;Jugling&quot;.</extracomment>
        <translation>„%1“: nicht im JSON-Dokument, da das Laden es auslässt: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <extracomment>An error of hcstool export. %1: the file named for the JSON document; %2: why.</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>export needs the form to write: --json</source>
        <translation>export braucht die zu schreibende Form: --json</translation>
    </message>
    <message>
        <source>save the character of the JSON document IN.json to OUT, checked as a load checks</source>
        <translation>den Charakter des JSON-Dokuments IN.json, wie beim Laden geprüft, als OUT speichern</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>An error of hcstool import. %1: the JSON file; %2: why.</extracomment>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;, at %2: %3.</source>
        <extracomment>An error of hcstool import. %1: the JSON file; %2: where in it, a JSON path such as $.resources.skills[2].level; %3: what is wrong there.</extracomment>
        <translation>„%1“ kann nicht importiert werden, bei %2: %3.</translation>
    </message>
</context>
</TS>
