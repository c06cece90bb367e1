<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CharacterFiles</name>
    <message>
        <source>Cannot save a character file: no file was named; nothing was written.</source>
        <translation>Impossible d&apos;enregistrer un fichier de personnage&#xa0;: aucun fichier n&apos;a été nommé&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot load a character file: no file was named.</source>
        <translation>Impossible de charger un fichier de personnage&#xa0;: aucun fichier n&apos;a été nommé.</translation>
    </message>
    <message>
        <source>it declares the encoding &quot;%1&quot;, which this program does not know</source>
        <extracomment>Why a file cannot be read. %1: the encoding name the file&apos;s XML declaration gives (e.g. EBCDIC-FR).</extracomment>
        <translation>il déclare l&apos;encodage «&#xa0;%1&#xa0;», que ce programme ne connaît pas</translation>
    </message>
    <message>
        <source>the file is not well-formed XML: %1</source>
        <extracomment>Why a file cannot be read. %1: the XML parser&apos;s own description of the fault, in English.</extracomment>
        <translation>le fichier n&apos;est pas du XML bien formé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the character reference %1 names no character</source>
        <extracomment>Why a file cannot be read. %1: the reference as written in the file, e.g. &amp;#x110000;.</extracomment>
        <translation>la référence de caractère %1 ne désigne aucun caractère</translation>
    </message>
    <message>
        <source>the character reference %1 stands for a NUL character, which XML does not allow</source>
        <extracomment>Why a file cannot be read. %1: the reference as written in the file, e.g. &amp;#0;.</extracomment>
        <translation>la référence de caractère %1 représente un caractère NUL, que XML n&apos;autorise pas</translation>
    </message>
    <message>
        <source>the entity %1 is not declared; a character file knows only &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; and character references</source>
        <extracomment>Why a file cannot be read. %1: the entity as written in the file, e.g. &amp;nbsp;.</extracomment>
        <translation>l&apos;entité %1 n&apos;est pas déclarée&#xa0;; un fichier de personnage ne connaît que &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; et les références de caractère</translation>
    </message>
    <message>
        <source>an &quot;&amp;&quot; starts no reference; the character itself is written &quot;&amp;amp;&quot;</source>
        <translation>un «&#xa0;&amp;&#xa0;» ne commence aucune référence&#xa0;; le caractère lui-même s&apos;écrit «&#xa0;&amp;amp;&#xa0;»</translation>
    </message>
    <message>
        <source>a second element &lt;%1&gt; follows the root element</source>
        <extracomment>Why a file cannot be read. %1: an XML element name, kept in English.</extracomment>
        <translation>un second élément &lt;%1&gt; suit l&apos;élément racine</translation>
    </message>
    <message>
        <source>text stands outside the root element</source>
        <translation>du texte se trouve hors de l&apos;élément racine</translation>
    </message>
    <message>
        <source>the XML declaration is not at the start</source>
        <translation>la déclaration XML n&apos;est pas au début</translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation>le fichier ne contient aucun élément XML</translation>
    </message>
    <message>
        <source>element &lt;%1&gt; has the attribute &quot;%2&quot; twice</source>
        <extracomment>Why a file cannot be read. %1: an XML element name; %2: an attribute name; both kept in English.</extracomment>
        <translation>l&apos;élément &lt;%1&gt; a deux fois l&apos;attribut «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>a &quot;&lt;&quot; starts nothing XML knows</source>
        <translation>un «&#xa0;&lt;&#xa0;» ne commence rien que XML connaisse</translation>
    </message>
    <message>
        <source>the XML declaration or a processing instruction is malformed or not closed</source>
        <translation>la déclaration XML ou une instruction de traitement est mal formée ou non fermée</translation>
    </message>
    <message>
        <source>a comment is malformed or not closed</source>
        <translation>un commentaire est mal formé ou non fermé</translation>
    </message>
    <message>
        <source>a CDATA section is malformed or not closed</source>
        <translation>une section CDATA est mal formée ou non fermée</translation>
    </message>
    <message>
        <source>the document type declaration is malformed or not closed</source>
        <translation>la déclaration de type de document est mal formée ou non fermée</translation>
    </message>
    <message>
        <source>text between the tags is malformed</source>
        <translation>le texte entre les balises est mal formé</translation>
    </message>
    <message>
        <source>a start tag is cut off or malformed</source>
        <translation>une balise ouvrante est tronquée ou mal formée</translation>
    </message>
    <message>
        <source>an attribute is cut off or malformed</source>
        <translation>un attribut est tronqué ou mal formé</translation>
    </message>
    <message>
        <source>an end tag is cut off or malformed</source>
        <translation>une balise fermante est tronquée ou mal formée</translation>
    </message>
    <message>
        <source>the file ends before every element is closed; it may be cut off</source>
        <translation>le fichier se termine avant que chaque élément soit fermé&#xa0;; il est peut-être tronqué</translation>
    </message>
    <message>
        <source>an end tag does not match the element it closes</source>
        <translation>une balise fermante ne correspond pas à l&apos;élément qu&apos;elle ferme</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>la mémoire est insuffisante pour le lire</translation>
    </message>
    <message>
        <source>it cannot be read as XML</source>
        <translation>il ne peut pas être lu comme du XML</translation>
    </message>
    <message>
        <source>it holds a NUL byte</source>
        <translation>il contient un octet NUL</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <extracomment>The place of a fault in a file; follows the reason. %1 and %2: numbers.</extracomment>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <comment>something left out, how often</comment>
        <translation>%1 (%2 fois)</translation>
    </message>
    <message>
        <source>text that is not valid %1 was replaced by &quot;�&quot; at %2</source>
        <comment>an encoding&apos;s name, where in the file</comment>
        <translation>du texte qui n&apos;est pas du %1 valide a été remplacé par «&#xa0;�&#xa0;» à %2</translation>
    </message>
    <message numerus="yes">
        <source>text that is not valid %1 was replaced by &quot;�&quot; in %2 places, the first at %3</source>
        <comment>an encoding&apos;s name, how many places, where in the file</comment>
        <translation>
            <numerusform>du texte qui n&apos;est pas du %1 valide a été remplacé par «&#xa0;�&#xa0;» à %2 endroits, le premier à %3</numerusform>
            <numerusform>du texte qui n&apos;est pas du %1 valide a été remplacé par «&#xa0;�&#xa0;» à %2 endroits, le premier à %3</numerusform>
        </translation>
    </message>
    <message>
        <source>a character that XML does not allow was replaced by &quot;�&quot; at %1</source>
        <comment>where in the file</comment>
        <translation>un caractère que XML n&apos;autorise pas a été remplacé par «&#xa0;�&#xa0;» à %1</translation>
    </message>
    <message numerus="yes">
        <source>characters that XML does not allow were replaced by &quot;�&quot; in %1 places, the first at %2</source>
        <comment>how many places, where in the file</comment>
        <translation>
            <numerusform>des caractères que XML n&apos;autorise pas ont été remplacés par «&#xa0;�&#xa0;» à %1 endroits, le premier à %2</numerusform>
            <numerusform>des caractères que XML n&apos;autorise pas ont été remplacés par «&#xa0;�&#xa0;» à %1 endroits, le premier à %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the character has no concept yet</source>
        <translation>le personnage n&apos;a pas encore de concept</translation>
    </message>
    <message>
        <source>the character&apos;s concept is row %1, which is not a concept</source>
        <extracomment>Why a file cannot be read. %1: a number.</extracomment>
        <translation>le concept du personnage est la ligne %1, qui n&apos;est pas un concept</translation>
    </message>
    <message>
        <source>a celestial character needs its celestial kind before it can be saved; choose one on the Concept step</source>
        <translation>un personnage céleste doit avoir son type céleste avant d&apos;être enregistré&#xa0;; choisissez-en un à l&apos;étape Concept</translation>
    </message>
    <message>
        <source>a mortal character needs its vessel, and this one has none</source>
        <translation>un personnage mortel a besoin de son réceptacle, et celui-ci n&apos;en a aucun</translation>
    </message>
    <message>
        <source>the character&apos;s celestial kind is row %1, which is not a celestial kind</source>
        <extracomment>Why a file cannot be read. %1: a number.</extracomment>
        <translation>le type céleste du personnage est la ligne %1, qui n&apos;est pas un type céleste</translation>
    </message>
    <message>
        <source>the servant &quot;%1&quot; has class row %2, which is not a servant class</source>
        <extracomment>Why a file cannot be read. %1: the servant&apos;s description from the file; %2: a number.</extracomment>
        <translation>le serviteur «&#xa0;%1&#xa0;» a la classe de ligne %2, qui n&apos;est pas une classe de serviteur</translation>
    </message>
    <message>
        <source>the artifact &quot;%1&quot; has reliquary type %2, which is not 0, 1 or 2</source>
        <extracomment>Why a file cannot be read. %1: the artifact&apos;s description from the file; %2: a number.</extracomment>
        <translation>l&apos;artefact «&#xa0;%1&#xa0;» a le type de reliquaire %2, qui n&apos;est pas 0, 1 ou 2</translation>
    </message>
    <message>
        <source>element %1 (absent): %2</source>
        <comment>an element&apos;s path, what is wrong</comment>
        <translation>élément %1 (absent)&#xa0;: %2</translation>
    </message>
    <message>
        <source>element %1: %2</source>
        <comment>an element&apos;s path, what is wrong</comment>
        <translation>élément %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; is missing</source>
        <extracomment>Why a file cannot be read. %1: an XML attribute name, kept in English.</extracomment>
        <translation>l&apos;attribut «&#xa0;%1&#xa0;» manque</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; is empty</source>
        <extracomment>Why a file cannot be read. %1: an XML attribute name, kept in English.</extracomment>
        <translation>l&apos;attribut «&#xa0;%1&#xa0;» est vide</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is outside the 32-bit range</source>
        <extracomment>Why a file cannot be read. %1: an XML attribute name, kept in English; %2: the value found.</extracomment>
        <translation>l&apos;attribut «&#xa0;%1&#xa0;» contient %2, hors de la plage des 32 bits</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is not a decimal integer</source>
        <extracomment>Why a file cannot be read. %1: an XML attribute name, kept in English; %2: the value found, in quotes.</extracomment>
        <translation>l&apos;attribut «&#xa0;%1&#xa0;» contient %2, qui n&apos;est pas un entier décimal</translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;%2&gt;</source>
        <extracomment>Why a file cannot be read. %1: the element found; %2: the one expected (Character); XML names, kept in English.</extracomment>
        <translation>l&apos;élément racine est &lt;%1&gt;, et non &lt;%2&gt;</translation>
    </message>
    <message>
        <source>skill &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. Also names the place of another entry. %1: the skill&apos;s name from the file.</extracomment>
        <translation>la compétence «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the name of a skill</source>
        <translation>le nom d&apos;une compétence</translation>
    </message>
    <message>
        <source>song &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. Also names the place of another entry. %1: the song&apos;s name from the file.</extracomment>
        <translation>le chant «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the name of a song</source>
        <translation>le nom d&apos;un chant</translation>
    </message>
    <message>
        <source>servant &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. Also names the place of another entry. %1: the servant&apos;s description from the file.</extracomment>
        <translation>le serviteur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the name of a servant</source>
        <translation>le nom d&apos;un serviteur</translation>
    </message>
    <message>
        <source>vessel &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. Also names the place of another entry. %1: the vessel&apos;s description from the file.</extracomment>
        <translation>le réceptacle «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the name of a vessel</source>
        <translation>le nom d&apos;un réceptacle</translation>
    </message>
    <message>
        <source>artifact &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. Also names the place of another entry. %1: the artifact&apos;s description from the file.</extracomment>
        <translation>l&apos;artefact «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the name of a artifact</source>
        <translation>le nom d&apos;un artefact</translation>
    </message>
    <message>
        <source>attunement &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the attunement&apos;s name from the file.</extracomment>
        <translation>l&apos;accord «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the name of a attunement</source>
        <translation>le nom d&apos;un accord</translation>
    </message>
    <message>
        <source>discord &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the discord&apos;s name from the file.</extracomment>
        <translation>la discorde «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the name of a discord</source>
        <translation>le nom d&apos;une discorde</translation>
    </message>
    <message>
        <source>distinction &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the distinction&apos;s name from the file.</extracomment>
        <translation>la distinction «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the name of a distinction</source>
        <translation>le nom d&apos;une distinction</translation>
    </message>
    <message>
        <source>song &quot;%1&quot; (%2)</source>
        <comment>a song&apos;s name, its realm</comment>
        <translation>le chant «&#xa0;%1&#xa0;» (%2)</translation>
    </message>
    <message>
        <source>&lt;%1&gt; of %2</source>
        <comment>an element, the item it stands in</comment>
        <translation>&lt;%1&gt; dans %2</translation>
    </message>
    <message>
        <source>attribute %1 of %2</source>
        <comment>name=&quot;value&quot;, where it stands</comment>
        <translation>l&apos;attribut %1 dans %2</translation>
    </message>
    <message>
        <source>attributes %1 of %2</source>
        <comment>a few name=&quot;value&quot;, where they stand</comment>
        <translation>les attributs %1 dans %2</translation>
    </message>
    <message numerus="yes">
        <source>attributes %1 and %2 more of %3</source>
        <comment>the first few name=&quot;value&quot;, how many more, where they stand</comment>
        <translation>
            <numerusform>les attributs %1 et %2 autre dans %3</numerusform>
            <numerusform>les attributs %1 et %2 autres dans %3</numerusform>
        </translation>
    </message>
    <message>
        <source>element &lt;%1&gt; in %2 (only the first two are read)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: an XML element name, kept in English. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>l&apos;élément &lt;%1&gt; dans %2 (seuls les deux premiers sont lus)</translation>
    </message>
    <message>
        <source>text &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the start of a text found between elements.</extracomment>
        <translation>le texte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>text &quot;%1&quot; in %2</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the start of a text found between elements. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>le texte «&#xa0;%1&#xa0;» dans %2</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the start of an XML comment.</extracomment>
        <translation>le commentaire «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>comment &quot;%1&quot; in %2</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the start of an XML comment. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>le commentaire «&#xa0;%1&#xa0;» dans %2</translation>
    </message>
    <message>
        <source>processing instruction &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the instruction&apos;s target, an XML name.</extracomment>
        <translation>l&apos;instruction de traitement «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>processing instruction &quot;%1&quot; in %2</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the instruction&apos;s target, an XML name. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>l&apos;instruction de traitement «&#xa0;%1&#xa0;» dans %2</translation>
    </message>
    <message>
        <source>element &lt;%1&gt; in %2 (a second one)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: an XML element name, kept in English. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>l&apos;élément &lt;%1&gt; dans %2 (en double)</translation>
    </message>
    <message>
        <source>element &lt;%1&gt; in %2</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: an XML element name, kept in English. %2: the place in the file it was found, itself one of these entries (skill &quot;Fighting&quot;).</extracomment>
        <translation>l&apos;élément &lt;%1&gt; dans %2</translation>
    </message>
    <message>
        <source>%1 (out of place in %2)</source>
        <comment>an item (skill &quot;Dodge&quot;), where it stands</comment>
        <translation>%1 (hors de sa place dans %2)</translation>
    </message>
    <message>
        <source>%1 (in a second &lt;%2&gt;)</source>
        <comment>an item (skill &quot;Dodge&quot;), the element of which a second one holds it</comment>
        <translation>%1 (dans un second &lt;%2&gt;)</translation>
    </message>
    <message>
        <source>%1, whose lowest eight bits give %2</source>
        <comment>a number in the file, the row it is read as</comment>
        <translation>%1, dont les huit bits de poids faible donnent %2</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is not a concept (rows 0 to %3)</source>
        <extracomment>Why a file cannot be read. %1: the attribute&apos;s name in the file (kept in English); %2: the number found; %3: the highest row allowed.</extracomment>
        <translation>l&apos;attribut «&#xa0;%1&#xa0;» contient %2, qui n&apos;est pas un concept (lignes 0 à %3)</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is not a celestial kind (rows 0 to %3)</source>
        <extracomment>Why a file cannot be read. %1: the attribute&apos;s name in the file (kept in English); %2: the number found; %3: the highest row allowed.</extracomment>
        <translation>l&apos;attribut «&#xa0;%1&#xa0;» contient %2, qui n&apos;est pas un type céleste (lignes 0 à %3)</translation>
    </message>
    <message>
        <source>attribute celestialKind=&quot;%1&quot; of Character (a mortal has no celestial kind)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the number found; celestialKind and Character are the file&apos;s names, kept in English.</extracomment>
        <translation>l&apos;attribut celestialKind=&quot;%1&quot; de Character (un mortel n&apos;a pas de type céleste)</translation>
    </message>
    <message numerus="yes">
        <source>it has %n &lt;Attribute&gt; items; it needs two</source>
        <extracomment>Why a file cannot be read; follows the name of a skill or distinction. %n: the number of items; Attribute is the file&apos;s name, kept in English.</extracomment>
        <translation>
            <numerusform>il contient %n élément &lt;Attribute&gt;&#xa0;; il en faut deux</numerusform>
            <numerusform>il contient %n éléments &lt;Attribute&gt;&#xa0;; il en faut deux</numerusform>
        </translation>
    </message>
    <message>
        <source>characteristic &quot;%1&quot; (read by its place, as &quot;%2&quot;)</source>
        <comment>the name in the file, the name of its place</comment>
        <translation>la caractéristique «&#xa0;%1&#xa0;» (lue d&apos;après sa place, comme «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>word &quot;%1&quot; of the superior (a mortal&apos;s superior has none)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the word from the file.</extracomment>
        <translation>le mot «&#xa0;%1&#xa0;» du supérieur (le supérieur d&apos;un mortel n&apos;en a pas)</translation>
    </message>
    <message>
        <source>superior &quot;%1&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the superior&apos;s name from the file.</extracomment>
        <translation>le supérieur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>word &quot;%1&quot; of a superior without a name</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the word from the file.</extracomment>
        <translation>le mot «&#xa0;%1&#xa0;» d&apos;un supérieur sans nom</translation>
    </message>
    <message>
        <source>attunement &quot;%1&quot; (a mortal has no attunements)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the attunement&apos;s name from the file.</extracomment>
        <translation>l&apos;accord «&#xa0;%1&#xa0;» (un mortel n&apos;a pas d&apos;accords)</translation>
    </message>
    <message>
        <source>a mortal character needs a &lt;Vessel&gt;, and there is none</source>
        <translation>un personnage mortel a besoin d&apos;un &lt;Vessel&gt;, et il n&apos;y en a aucun</translation>
    </message>
    <message>
        <source>specification &quot;%1&quot; of skill &quot;%2&quot; (it takes none)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: what the skill is about (&quot;Occult&quot; in Knowledge (Occult)); %2: the skill&apos;s name; both from the file.</extracomment>
        <translation>la spécialisation «&#xa0;%1&#xa0;» de la compétence «&#xa0;%2&#xa0;» (elle n&apos;en prend aucune)</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is not a servant class (rows 0 to %3)</source>
        <extracomment>Why a file cannot be read. %1: the attribute&apos;s name in the file (kept in English); %2: the number found; %3: the highest row allowed.</extracomment>
        <translation>l&apos;attribut «&#xa0;%1&#xa0;» contient %2, qui n&apos;est pas une classe de serviteur (lignes 0 à %3)</translation>
    </message>
    <message>
        <source>vessel &quot;%1&quot; (a mortal has one vessel)</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the vessel&apos;s description from the file.</extracomment>
        <translation>le réceptacle «&#xa0;%1&#xa0;» (un mortel n&apos;a qu&apos;un réceptacle)</translation>
    </message>
    <message>
        <source>realm &quot;%1&quot; of artifact &quot;%2&quot; (read as &quot;%3&quot;)</source>
        <comment>the realm in the file, the artifact&apos;s name, the realm it is read as</comment>
        <translation>le domaine «&#xa0;%1&#xa0;» de l&apos;artefact «&#xa0;%2&#xa0;» (lu comme «&#xa0;%3&#xa0;»)</translation>
    </message>
    <message>
        <source>element &lt;%1&gt; of artifact &quot;%2&quot; (not read: the artifact is %3)</source>
        <comment>an element, the artifact&apos;s name, its realm</comment>
        <translation>l&apos;élément &lt;%1&gt; de l&apos;artefact «&#xa0;%2&#xa0;» (non lu&#xa0;: l&apos;artefact est %3)</translation>
    </message>
    <message>
        <source>attribute reliquaryType=&quot;%1&quot; of artifact &quot;%2&quot; (not read: the artifact is %3)</source>
        <comment>the value in the file, the artifact&apos;s name, its realm</comment>
        <translation>l&apos;attribut reliquaryType=&quot;%1&quot; de l&apos;artefact «&#xa0;%2&#xa0;» (non lu&#xa0;: l&apos;artefact est %3)</translation>
    </message>
    <message>
        <source>specification &quot;%1&quot; of the skill of artifact &quot;%2&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: what the skill is about (&quot;Occult&quot; in Knowledge (Occult)); %2: the artifact&apos;s description; both from the file.</extracomment>
        <translation>la spécialisation «&#xa0;%1&#xa0;» de la compétence de l&apos;artefact «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>skill &quot;%1&quot; of artifact &quot;%2&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the skill&apos;s name; %2: the artifact&apos;s description; both from the file.</extracomment>
        <translation>la compétence «&#xa0;%1&#xa0;» de l&apos;artefact «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>song &quot;%1&quot; of artifact &quot;%2&quot;</source>
        <extracomment>An entry in the list of what a load left out of the character, after &quot;The file holds ... that this program does not keep:&quot;. %1: the song&apos;s name; %2: the artifact&apos;s description; both from the file.</extracomment>
        <translation>le chant «&#xa0;%1&#xa0;» de l&apos;artefact «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>song &quot;%1&quot; (%2) of artifact &quot;%3&quot;</source>
        <comment>a song&apos;s name, its realm, the artifact&apos;s name</comment>
        <translation>le chant «&#xa0;%1&#xa0;» (%2) de l&apos;artefact «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is not a reliquary type (rows 0 to %3)</source>
        <extracomment>Why a file cannot be read. %1: the attribute&apos;s name in the file (kept in English); %2: the number found; %3: the highest row allowed.</extracomment>
        <translation>l&apos;attribut «&#xa0;%1&#xa0;» contient %2, qui n&apos;est pas un type de reliquaire (lignes 0 à %3)</translation>
    </message>
    <message>
        <source>the character&apos;s %1</source>
        <comment>an attribute of the character: name, word</comment>
        <translation>l&apos;attribut %1 du personnage</translation>
    </message>
    <message>
        <source>the superior&apos;s %1</source>
        <comment>an attribute of the superior: name, word</comment>
        <translation>l&apos;attribut %1 du supérieur</translation>
    </message>
    <message>
        <source>the %1 of %2</source>
        <comment>an attribute, the item (skill &quot;Dodge&quot;) that has it</comment>
        <translation>l&apos;attribut %1 dans %2</translation>
    </message>
    <message>
        <source>the %1 of the &lt;%2&gt; of %3</source>
        <comment>an attribute, the element that has it, the item (skill &quot;Dodge&quot;) it stands in</comment>
        <translation>l&apos;attribut %1 de l&apos;élément &lt;%2&gt; dans %3</translation>
    </message>
    <message>
        <source>the charisma of %1</source>
        <extracomment>The place of a fault in a file, after &quot;in&quot; or a colon. %1: an entry such as vessel &quot;Night Nurse&quot;.</extracomment>
        <translation>le charisme dans %1</translation>
    </message>
    <message>
        <source>the role of %1</source>
        <extracomment>The place of a fault in a file, after &quot;in&quot; or a colon. %1: an entry such as vessel &quot;Night Nurse&quot;.</extracomment>
        <translation>le rôle dans %1</translation>
    </message>
    <message>
        <source>the skill of %1</source>
        <extracomment>The place of a fault in a file, after &quot;in&quot; or a colon. %1: an entry such as artifact &quot;Ring&quot;.</extracomment>
        <translation>la compétence dans %1</translation>
    </message>
    <message>
        <source>the song of %1</source>
        <extracomment>The place of a fault in a file, after &quot;in&quot; or a colon. %1: an entry such as artifact &quot;Ring&quot;.</extracomment>
        <translation>le chant dans %1</translation>
    </message>
    <message>
        <source>the attribute %1 of &lt;%2&gt;</source>
        <extracomment>The place of a fault in a file. %1: an XML attribute name; %2: an XML element name; both kept in English.</extracomment>
        <translation>l&apos;attribut %1 de &lt;%2&gt;</translation>
    </message>
    <message>
        <source>its 1 distinction takes %1</source>
        <comment>its size in the file</comment>
        <translation>sa seule distinction occupe %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 distinctions take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>ses %1 distinctions occupent %2</numerusform>
            <numerusform>ses %1 distinctions occupent %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 skill takes %1</source>
        <comment>its size in the file</comment>
        <translation>sa seule compétence occupe %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 skills take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>ses %1 compétences occupent %2</numerusform>
            <numerusform>ses %1 compétences occupent %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 song takes %1</source>
        <comment>its size in the file</comment>
        <translation>son seul chant occupe %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 songs take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>ses %1 chants occupent %2</numerusform>
            <numerusform>ses %1 chants occupent %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 servant takes %1</source>
        <comment>its size in the file</comment>
        <translation>son seul serviteur occupe %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 servants take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>ses %1 serviteurs occupent %2</numerusform>
            <numerusform>ses %1 serviteurs occupent %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 vessel takes %1</source>
        <comment>its size in the file</comment>
        <translation>son seul réceptacle occupe %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 vessels take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>ses %1 réceptacles occupent %2</numerusform>
            <numerusform>ses %1 réceptacles occupent %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 artifact takes %1</source>
        <comment>its size in the file</comment>
        <translation>son seul artefact occupe %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 artifacts take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>ses %1 artefacts occupent %2</numerusform>
            <numerusform>ses %1 artefacts occupent %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 attunement takes %1</source>
        <comment>its size in the file</comment>
        <translation>son seul accord occupe %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 attunements take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>ses %1 accords occupent %2</numerusform>
            <numerusform>ses %1 accords occupent %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its 1 discord takes %1</source>
        <comment>its size in the file</comment>
        <translation>sa seule discorde occupe %1</translation>
    </message>
    <message numerus="yes">
        <source>its %1 discords take %2</source>
        <comment>how many, their size in the file</comment>
        <translation>
            <numerusform>ses %1 discordes occupent %2</numerusform>
            <numerusform>ses %1 discordes occupent %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2 characters long</source>
        <comment>a text of the character, how many characters it has</comment>
        <translation>
            <numerusform>%1 compte %2 caractère</numerusform>
            <numerusform>%1 compte %2 caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>,</source>
        <comment>the separator of thousands, as in 70,000</comment>
        <translation>&#x202f;</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the decimal point, as in 1.2 MiB</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>word &quot;%1&quot; of superior &quot;%2&quot; (read as &quot;%3&quot;)</source>
        <comment>the word in the file, the superior, the word it is read as</comment>
        <translation>le mot «&#xa0;%1&#xa0;» du supérieur «&#xa0;%2&#xa0;» (lu comme «&#xa0;%3&#xa0;»)</translation>
    </message>
    <message>
        <source>attribute %1=&quot;%2&quot; of %3 (read as %4, from its lowest eight bits)</source>
        <comment>an attribute, the number in the file, where it stands, the row it is read as</comment>
        <translation>l&apos;attribut %1=&quot;%2&quot; dans %3 (lu comme %4, d&apos;après ses huit bits de poids faible)</translation>
    </message>
    <message>
        <source>superior &quot;%1&quot; of attunement &quot;%2&quot; (read as &quot;%3&quot;)</source>
        <comment>the superior in the file, the attunement, the superior it is read under</comment>
        <translation>le supérieur «&#xa0;%1&#xa0;» de l&apos;accord «&#xa0;%2&#xa0;» (lu comme «&#xa0;%3&#xa0;»)</translation>
    </message>
    <message>
        <source>it is written in EBCDIC, and its XML declaration names no encoding, which an EBCDIC file must</source>
        <translation>il est écrit en EBCDIC, et sa déclaration XML ne nomme aucun encodage, ce que doit faire un fichier EBCDIC</translation>
    </message>
    <message>
        <source>it is written in EBCDIC, but its XML declaration names the encoding &quot;%1&quot;, which is not EBCDIC</source>
        <extracomment>Why a file cannot be read. %1: the encoding name the file&apos;s XML declaration gives.</extracomment>
        <translation>il est écrit en EBCDIC, mais sa déclaration XML nomme l&apos;encodage «&#xa0;%1&#xa0;», qui n&apos;est pas de l&apos;EBCDIC</translation>
    </message>
    <message>
        <source>Cannot save character data: the data could not be written.</source>
        <translation>Impossible d&apos;enregistrer les données du personnage&#xa0;: elles n&apos;ont pas pu être écrites.</translation>
    </message>
    <message>
        <source>Saved character file &quot;%1&quot;, but %2.</source>
        <comment>the file, what may not be safe yet</comment>
        <translation>Le fichier de personnage «&#xa0;%1&#xa0;» a été enregistré, mais %2.</translation>
    </message>
    <message>
        <source>Cannot save character file &quot;%1&quot;: %2.</source>
        <comment>the file, what went wrong</comment>
        <translation>Impossible d&apos;enregistrer le fichier de personnage «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot load character file &quot;%1&quot;: %2.</source>
        <comment>the file, what is wrong</comment>
        <translation>Impossible de charger le fichier de personnage «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot load character data: the data could not be read.</source>
        <translation>Impossible de charger les données du personnage&#xa0;: elles n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Cannot load character data: %2.</source>
        <comment>what is wrong</comment>
        <translation>Impossible de charger les données du personnage&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot load character file &quot;%1&quot;, %2: %3.</source>
        <comment>the file, where in it (line 3, column 7), what is wrong</comment>
        <translation>Impossible de charger le fichier de personnage «&#xa0;%1&#xa0;», %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot load character data, %2: %3.</source>
        <comment>where in it (line 3, column 7), what is wrong</comment>
        <translation>Impossible de charger les données du personnage, %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot save character file &quot;%1&quot;: %2; nothing was written.</source>
        <comment>the file, why not</comment>
        <translation>Impossible d&apos;enregistrer le fichier de personnage «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save character data: %2; nothing was written.</source>
        <comment>why not</comment>
        <translation>Impossible d&apos;enregistrer les données du personnage&#xa0;: %2&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save character file &quot;%1&quot;: its file would be %2, larger than the %3 MiB a character file may hold: %4; nothing was written.</source>
        <comment>the file, its size, the largest size, what makes it large</comment>
        <translation>Impossible d&apos;enregistrer le fichier de personnage «&#xa0;%1&#xa0;»&#xa0;: il ferait %2, plus que les %3 Mio qu&apos;un fichier de personnage peut contenir&#xa0;: %4&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save character data: its file would be %2, larger than the %3 MiB a character file may hold: %4; nothing was written.</source>
        <comment>its size, the largest size, what makes it large</comment>
        <translation>Impossible d&apos;enregistrer les données du personnage&#xa0;: leur fichier ferait %2, plus que les %3 Mio qu&apos;un fichier de personnage peut contenir&#xa0;: %4&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save character file &quot;%1&quot;: the data could not be written.</source>
        <comment>the file</comment>
        <translation>Impossible d&apos;enregistrer le fichier de personnage «&#xa0;%1&#xa0;»&#xa0;: les données n&apos;ont pas pu être écrites.</translation>
    </message>
    <message>
        <source>The character file &quot;%1&quot; had the extended attributes %2, which a save cannot carry over: the system gives the new file its own, or keeps them for administrators.</source>
        <comment>the file, the attributes&apos; names</comment>
        <translation>Le fichier de personnage «&#xa0;%1&#xa0;» avait les attributs étendus %2, qu&apos;un enregistrement ne peut pas reprendre&#xa0;: le système donne les siens au nouveau fichier, ou les réserve aux administrateurs.</translation>
    </message>
    <message>
        <source>The character file &quot;%1&quot; had another name (a hard link), which still holds the character as it was before this save: saving writes a new file under this name only.</source>
        <comment>the file</comment>
        <translation>Le fichier de personnage «&#xa0;%1&#xa0;» avait un autre nom (un lien physique), qui contient toujours le personnage tel qu&apos;il était avant cet enregistrement&#xa0;: l&apos;enregistrement écrit un nouveau fichier sous ce nom seulement.</translation>
    </message>
    <message>
        <source>The character file &quot;%1&quot; had %2 other names (hard links), which still hold the character as it was before this save: saving writes a new file under this name only.</source>
        <comment>the file, how many other names</comment>
        <translation>Le fichier de personnage «&#xa0;%1&#xa0;» avait %2 autres noms (liens physiques), qui contiennent toujours le personnage tel qu&apos;il était avant cet enregistrement&#xa0;: l&apos;enregistrement écrit un nouveau fichier sous ce nom seulement.</translation>
    </message>
    <message>
        <source>Cannot load character file &quot;%1&quot;: it is larger than %2 MiB, far beyond any character; it was not read.</source>
        <comment>the file, the largest size</comment>
        <translation>Impossible de charger le fichier de personnage «&#xa0;%1&#xa0;»&#xa0;: il dépasse %2 Mio, bien au-delà de tout personnage&#xa0;; il n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>Cannot load character data: it is larger than %2 MiB, far beyond any character; it was not read.</source>
        <comment>the largest size</comment>
        <translation>Impossible de charger les données du personnage&#xa0;: elles dépassent %2 Mio, bien au-delà de tout personnage&#xa0;; elles n&apos;ont pas été lues.</translation>
    </message>
    <message>
        <source>Cannot load character file &quot;%1&quot;: the data could not be read.</source>
        <comment>the file</comment>
        <translation>Impossible de charger le fichier de personnage «&#xa0;%1&#xa0;»&#xa0;: les données n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Cannot load character file &quot;%1&quot;: it is larger than %2 MiB, far beyond any character; it was not parsed.</source>
        <comment>the file, the largest size</comment>
        <translation>Impossible de charger le fichier de personnage «&#xa0;%1&#xa0;»&#xa0;: il dépasse %2 Mio, bien au-delà de tout personnage&#xa0;; il n&apos;a pas été analysé.</translation>
    </message>
    <message>
        <source>Cannot load character data: it is larger than %2 MiB, far beyond any character; it was not parsed.</source>
        <comment>the largest size</comment>
        <translation>Impossible de charger les données du personnage&#xa0;: elles dépassent %2 Mio, bien au-delà de tout personnage&#xa0;; elles n&apos;ont pas été analysées.</translation>
    </message>
    <message>
        <source>the portrait (its text is not base64)</source>
        <translation>le portrait (son texte n&apos;est pas du base64)</translation>
    </message>
    <message>
        <source>the portrait (%1)</source>
        <comment>why it cannot be kept</comment>
        <translation>le portrait (%1)</translation>
    </message>
    <message>
        <source>the notes (they take %1 bytes, more than the %2 notes may take)</source>
        <extracomment>An entry in the list of what a load left out of the character. %1 and %2: numbers of bytes, grouped.</extracomment>
        <translation>les notes (elles occupent %1 octets, plus que les %2 permis aux notes)</translation>
    </message>
    <message>
        <source>the portrait cannot be kept: %1</source>
        <extracomment>Why a character was not saved. %1: why, a clause (&quot;its media type ... is neither ...&quot;).</extracomment>
        <translation>le portrait ne peut pas être conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the notes take %1 bytes, more than the %2 notes may take</source>
        <extracomment>Why a character was not saved. %1 and %2: numbers of bytes, grouped.</extracomment>
        <translation>les notes occupent %1 octets, plus que les %2 permis aux notes</translation>
    </message>
    <message>
        <source>its media type &quot;%1&quot; is neither image/jpeg nor image/png</source>
        <extracomment>Why a portrait cannot be kept; &quot;its&quot; is the portrait&apos;s. %1: the media type found.</extracomment>
        <translation>son type de média «&#xa0;%1&#xa0;» n&apos;est ni image/jpeg ni image/png</translation>
    </message>
    <message>
        <source>it takes %1 bytes, more than the %2 a portrait may take</source>
        <extracomment>Why a portrait cannot be kept; &quot;it&quot; is the portrait. %1 and %2: numbers of bytes, grouped.</extracomment>
        <translation>il occupe %1 octets, plus que les %2 permis à un portrait</translation>
    </message>
    <message>
        <source>it is not a JPEG picture</source>
        <translation>ce n&apos;est pas une image JPEG</translation>
    </message>
    <message>
        <source>it is not a PNG picture</source>
        <translation>ce n&apos;est pas une image PNG</translation>
    </message>
    <message>
        <source>the date of a journal entry must be a date written YYYY-MM-DD</source>
        <translation>la date d&apos;une entrée du journal doit être une date écrite AAAA-MM-JJ</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Keeps no recovery copy of unsaved work and offers none.</source>
        <translation>Ne garde aucune copie de secours du travail non enregistré et n&apos;en propose aucune.</translation>
    </message>
    <message>
        <source>Creates player characters for the Halvane role-playing game, saves them as character files (*.hcs) and prints their character sheets.</source>
        <translation>Crée des personnages joueurs pour le jeu de rôle Halvane, les enregistre comme fichiers de personnage (*.hcs) et imprime leurs feuilles de personnage.</translation>
    </message>
    <message>
        <source>A character file to open.</source>
        <translation>Un fichier de personnage à ouvrir.</translation>
    </message>
    <message>
        <source>Usage: HalvaneCharacterSheet [options] [FILE]
Try &apos;HalvaneCharacterSheet --help&apos; for more information.
</source>
        <translation>Usage&#xa0;: HalvaneCharacterSheet [options] [FICHIER]
Essayez «&#xa0;HalvaneCharacterSheet --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>only one character file can be opened</source>
        <translation>un seul fichier de personnage peut être ouvert</translation>
    </message>
</context>
<context>
    <name>ConceptDescriptions</name>
    <message>
        <source>Soldiers in the war are supernaturally-enhanced humans. They may look and act like ordinary mortals, but they&apos;ve been deeply touched by the Symphony and are aware of realities beyond the world they knew before.</source>
        <translation>Les soldats de la guerre (Soldier of God, Soldier of Hell) sont des humains aux pouvoirs surnaturels. Ils peuvent ressembler à des mortels ordinaires et agir comme eux, mais la Symphonie les a profondément touchés et ils ont conscience de réalités au-delà du monde qu&apos;ils connaissaient.</translation>
    </message>
    <message>
        <source>Angels are the celestial beings that work on the side of good.</source>
        <translation>Les anges (Angel) sont les êtres célestes qui œuvrent du côté du bien.</translation>
    </message>
    <message>
        <source>Demons are the celestial beings that work on the side of evil.</source>
        <translation>Les démons (Demon) sont les êtres célestes qui œuvrent du côté du mal.</translation>
    </message>
    <message>
        <source>Outcasts are angels who have lost the favor of their Archangel after too many failed missions. They are not truly Fallen; they have not become demons. But their light no longer shines as brightly as once it did.</source>
        <translation>Les parias (Outcast) sont des anges qui ont perdu la faveur de leur Archange après trop de missions manquées. Ils ne sont pas vraiment Déchus&#xa0;; ils ne sont pas devenus des démons. Mais leur lumière ne brille plus aussi fort qu&apos;autrefois.</translation>
    </message>
    <message>
        <source>A renegades are demons that have rebelled themselves against their Superiors. They all go to earth as fugitives of the hellish hordes, staying there doing whatever their sick minds pleases.</source>
        <translation>Les renégats (Renegade) sont des démons qui se sont rebellés contre leurs Supérieurs. Ils viennent tous sur Terre en fugitifs des hordes infernales et y restent, faisant tout ce qui plaît à leur esprit malade.</translation>
    </message>
    <message>
        <source>Remnants are what survives of angels and demons whose Celestial Forces are lost in battle. A being who had a physical vessel will manifest on Earth to live out the rest of his mundane life, cut off from the brillance of Heaven or the comforting darkness of Hell.</source>
        <translation>Les vestiges (Remnant) sont ce qui survit des anges et des démons dont les Forces célestes ont été perdues au combat. Un être qui avait un réceptacle physique se manifeste sur Terre pour y finir sa vie ordinaire, coupé de l&apos;éclat du Paradis ou des ténèbres réconfortantes de l&apos;Enfer.</translation>
    </message>
    <message>
        <source>Undeads are humans that sold their souls to evil, the illusion of immortality ranks high on the list of things they want in return. Many Soldiers Of Hell, sooner or later ask to become unaging, powerful undead. The demons are happy to comply. There&apos;s a catch, of course.</source>
        <translation>Les morts-vivants (Undead) sont des humains qui ont vendu leur âme au mal&#xa0;; l&apos;illusion de l&apos;immortalité figure en bonne place parmi ce qu&apos;ils veulent en retour. Bien des soldats de l&apos;Enfer demandent tôt ou tard à devenir des morts-vivants puissants qui ne vieillissent pas. Les démons s&apos;y prêtent volontiers. Il y a un piège, bien sûr.</translation>
    </message>
    <message>
        <source>Mundane is the term used by celestials and their servants when refering to the unenlightened mass of humanity - good, evil or confused.</source>
        <translation>«&#xa0;Profanes&#xa0;» (Mundane) est le terme qu&apos;emploient les célestes et leurs serviteurs pour désigner la masse non éclairée de l&apos;humanité, qu&apos;elle soit bonne, mauvaise ou perdue.</translation>
    </message>
</context>
<context>
    <name>JsonForm</name>
    <message>
        <source>the document must be a JSON object, not %1</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: a JSON type name (array, string, ...) or a number.</extracomment>
        <translation>le document doit être un objet JSON, pas %1</translation>
    </message>
    <message>
        <source>missing: the document does not say it is a character (&quot;format&quot;: &quot;halvane-character&quot;)</source>
        <translation>manquant&#xa0;: le document ne dit pas qu&apos;il est un personnage (&quot;format&quot;: &quot;halvane-character&quot;)</translation>
    </message>
    <message>
        <source>the document is %1, not a character (&quot;halvane-character&quot;)</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: what the document says it is, as JSON.</extracomment>
        <translation>le document est %1, pas un personnage (&quot;halvane-character&quot;)</translation>
    </message>
    <message>
        <source>missing: the document does not say which version of the form it follows</source>
        <translation>manquant&#xa0;: le document ne dit pas quelle version de la forme il suit</translation>
    </message>
    <message>
        <source>version %1 of the form is not one this program reads; it reads version %2</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: the version the document gives, as JSON; %2: the version this program reads.</extracomment>
        <translation>ce programme ne lit pas la version %1 de la forme&#xa0;; il lit la version %2</translation>
    </message>
    <message>
        <source>must be a JSON string, not %1</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: a JSON type name (object, number, ...) or a number.</extracomment>
        <translation>doit être une chaîne JSON, pas %1</translation>
    </message>
    <message>
        <source>holds the character U+0000, which a character file cannot hold</source>
        <translation>contient le caractère U+0000, qu&apos;un fichier de personnage ne peut pas contenir</translation>
    </message>
    <message>
        <source>the form has no such key here</source>
        <translation>la forme n&apos;a pas cette clé ici</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>manquant</translation>
    </message>
    <message>
        <source>must be a JSON array, not %1</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: a JSON type name (object, string, ...) or a number.</extracomment>
        <translation>doit être un tableau JSON, pas %1</translation>
    </message>
    <message>
        <source>must be a whole number, not %1</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: a JSON type name (string, ...) or a number.</extracomment>
        <translation>doit être un nombre entier, pas %1</translation>
    </message>
    <message>
        <source>must be a JSON object, not %1</source>
        <extracomment>Where a JSON document is not a character&apos;s form. %1: a JSON type name (array, string, ...) or a number.</extracomment>
        <translation>doit être un objet JSON, pas %1</translation>
    </message>
    <message>
        <source>the key is given twice in the same object</source>
        <translation>la clé figure deux fois dans le même objet</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a JSON path ($.resources.skills[2].level), what is wrong there</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not JSON: %1</source>
        <extracomment>Why a file is not a character&apos;s JSON form. %1: the JSON parser&apos;s message, in English.</extracomment>
        <translation>pas du JSON&#xa0;: %1</translation>
    </message>
    <message>
        <source>its character file would be larger than the %1 MiB a character file may hold</source>
        <extracomment>Why a JSON form cannot become a character. %1: a size in MiB.</extracomment>
        <translation>son fichier de personnage dépasserait les %1 Mio qu&apos;un fichier de personnage peut contenir</translation>
    </message>
    <message>
        <source>a character file would not keep %1</source>
        <extracomment>Why a JSON form cannot become a character. %1: what the character would lose, such as skill &quot;Jugling&quot; or the portrait (its text is not base64).</extracomment>
        <translation>un fichier de personnage ne garderait pas %1</translation>
    </message>
</context>
<context>
    <name>PartyFolder</name>
    <message>
        <source>Cannot read the party folder &quot;%1&quot;: %2</source>
        <comment>a folder&apos;s path, the system&apos;s reason</comment>
        <translation>Impossible de lire le dossier du groupe «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>complete</source>
        <comment>a character&apos;s state in the party roster</comment>
        <translation>complet</translation>
    </message>
    <message>
        <source>to do</source>
        <comment>a character&apos;s state in the party roster</comment>
        <translation>reste à faire</translation>
    </message>
    <message>
        <source>breaks a rule</source>
        <comment>a character&apos;s state in the party roster</comment>
        <translation>enfreint une règle</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <comment>a character&apos;s state in the party roster</comment>
        <translation>illisible</translation>
    </message>
</context>
<context>
    <name>PdfFiles</name>
    <message>
        <source>Cannot write a PDF file: no file was named; nothing was written.</source>
        <translation>Impossible d&apos;écrire un fichier PDF&#xa0;: aucun fichier n&apos;a été nommé&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2; nothing was written.</source>
        <extracomment>A whole message. %1: the PDF file&apos;s path; %2: why, a clause from the system or from this program (&quot;it is a folder, not a regular file&quot;).</extracomment>
        <translation>Impossible d&apos;écrire le fichier PDF «&#xa0;%1&#xa0;»&#xa0;: %2&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>it is the character file the sheet is made from</source>
        <translation>c&apos;est le fichier de personnage dont la feuille est tirée</translation>
    </message>
    <message>
        <source>it could not be read to make sure it holds no character (%1)</source>
        <extracomment>Why an existing file was not replaced by a PDF; follows a colon. %1: the system&apos;s reason.</extracomment>
        <translation>il n&apos;a pas pu être lu pour s&apos;assurer qu&apos;il ne contient aucun personnage (%1)</translation>
    </message>
    <message>
        <source>it holds a character, and a PDF never replaces a character file</source>
        <translation>il contient un personnage, et un PDF ne remplace jamais un fichier de personnage</translation>
    </message>
    <message>
        <source>Wrote PDF file &quot;%1&quot;, but %2.</source>
        <extracomment>A whole message. %1: the PDF file&apos;s path; %2: a clause saying what went wrong afterwards (&quot;its folder could not be flushed to disk ...&quot;).</extracomment>
        <translation>Fichier PDF «&#xa0;%1&#xa0;» écrit, mais %2.</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2.</source>
        <extracomment>A whole message. %1: the PDF file&apos;s path; %2: why, a clause from the system or from this program.</extracomment>
        <translation>Impossible d&apos;écrire le fichier PDF «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>RecoveryFiles</name>
    <message>
        <source>the folder &quot;%1&quot; is a symbolic link; unsaved work is kept only in a real folder of your own</source>
        <extracomment>Why recovery copies cannot be kept; shown after &quot;Unsaved work has no recovery copy:&quot;. %1: a folder&apos;s path.</extracomment>
        <translation>le dossier «&#xa0;%1&#xa0;» est un lien symbolique&#xa0;; le travail non enregistré n&apos;est gardé que dans un vrai dossier à vous</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; belongs to another user; unsaved work is kept only in a folder of your own</source>
        <extracomment>Why recovery copies cannot be kept; shown after &quot;Unsaved work has no recovery copy:&quot;. %1: a folder&apos;s path.</extracomment>
        <translation>le dossier «&#xa0;%1&#xa0;» appartient à un autre utilisateur&#xa0;; le travail non enregistré n&apos;est gardé que dans un dossier à vous</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder</source>
        <extracomment>Why recovery copies cannot be kept; shown after &quot;Unsaved work has no recovery copy:&quot;. %1: a path.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>others may open the folder &quot;%1&quot;, and it cannot be closed to them: %2</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>d&apos;autres peuvent ouvrir le dossier «&#xa0;%1&#xa0;», et il est impossible de le leur fermer&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;: %2</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot open the folder &quot;%1&quot;: %2</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>impossible d&apos;ouvrir le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; was replaced while in use; unsaved work is kept only in the folder that was checked</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path.</extracomment>
        <translation>le dossier «&#xa0;%1&#xa0;» a été remplacé pendant son utilisation&#xa0;; le travail non enregistré n&apos;est gardé que dans le dossier vérifié</translation>
    </message>
    <message>
        <source>cannot create a lock file in the folder &quot;%1&quot;: %2</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>impossible de créer un fichier de verrou dans le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create a lock file in the folder &quot;%1&quot;: one of that name is already there</source>
        <extracomment>Why recovery copies cannot be kept. %1: a folder&apos;s path.</extracomment>
        <translation>impossible de créer un fichier de verrou dans le dossier «&#xa0;%1&#xa0;»&#xa0;: il y en a déjà un de ce nom</translation>
    </message>
    <message>
        <source>no state folder is known, so unsaved work has no place</source>
        <translation>aucun dossier d&apos;état n&apos;est connu, le travail non enregistré n&apos;a donc pas de place</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no name of a file inside the recovery folder</source>
        <extracomment>Why a recovery copy was refused. %1: the name given.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas le nom d&apos;un fichier du dossier de secours</translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>un tube</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1, not a regular file, so it was not replaced</source>
        <extracomment>Why a file was not saved; &quot;it&quot; is the file named before. %1: what is there, one of &quot;a folder&quot;, &quot;a pipe&quot;, &quot;a socket&quot;, &quot;a device&quot; (translated with their article).</extracomment>
        <translation>c&apos;est %1, pas un fichier ordinaire, il n&apos;a donc pas été remplacé</translation>
    </message>
    <message>
        <source>cannot read the file&apos;s status</source>
        <translation>impossible de lire l&apos;état du fichier</translation>
    </message>
    <message>
        <source>cannot read the symbolic link: %1</source>
        <extracomment>Why a file was not saved. %1: the system&apos;s reason.</extracomment>
        <translation>impossible de lire le lien symbolique&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot follow the symbolic link</source>
        <translation>impossible de suivre le lien symbolique</translation>
    </message>
    <message>
        <source>cannot lock the temporary file %1</source>
        <extracomment>Why a file was not saved. %1: a file&apos;s path.</extracomment>
        <translation>impossible de verrouiller le fichier temporaire %1</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1</source>
        <extracomment>Why a file was not saved. %1: a folder&apos;s path.</extracomment>
        <translation>impossible de créer un fichier temporaire dans %1</translation>
    </message>
    <message>
        <source>another save of this file is running right now; try again</source>
        <translation>un autre enregistrement de ce fichier est en cours&#xa0;; réessayez</translation>
    </message>
    <message>
        <source>cannot remove the temporary file %1 left by an earlier save</source>
        <extracomment>Why a file was not saved. %1: a file&apos;s path.</extracomment>
        <translation>impossible de supprimer le fichier temporaire %1 laissé par un enregistrement précédent</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: other programs keep taking its name</source>
        <extracomment>Why a file was not saved. %1: a folder&apos;s path.</extracomment>
        <translation>impossible de créer un fichier temporaire dans %1&#xa0;: d&apos;autres programmes prennent sans cesse son nom</translation>
    </message>
    <message>
        <source>cannot list the extended attributes of the file</source>
        <translation>impossible de lister les attributs étendus du fichier</translation>
    </message>
    <message>
        <source>cannot read the extended attribute %1 of the file</source>
        <extracomment>Why a file was not saved. %1: the attribute&apos;s name, e.g. user.comment.</extracomment>
        <translation>impossible de lire l&apos;attribut étendu %1 du fichier</translation>
    </message>
    <message>
        <source>the access list (ACL)</source>
        <translation>la liste de contrôle d&apos;accès (ACL)</translation>
    </message>
    <message>
        <source>the extended attribute %1</source>
        <extracomment>What could not be kept when a file was replaced; fills %1 of &quot;cannot give the new file %1 of the old one&quot;. %1: the attribute&apos;s name, e.g. user.comment.</extracomment>
        <translation>l&apos;attribut étendu %1</translation>
    </message>
    <message>
        <source>cannot give the new file %1 of the old one (%2), so it was not replaced</source>
        <extracomment>Why a file was not saved. %1: what the new file lacks, e.g. &quot;the owner&quot;, &quot;the extended attribute user.comment&quot;; %2: the system&apos;s reason.</extracomment>
        <translation>impossible de donner au nouveau fichier %1 de l&apos;ancien (%2), il n&apos;a donc pas été remplacé</translation>
    </message>
    <message>
        <source>cannot take %1 the folder gives new files off the new file (%2), so it was not replaced</source>
        <extracomment>Why a file was not saved. %1: what the folder adds, e.g. &quot;the default access list&quot;; %2: the system&apos;s reason.</extracomment>
        <translation>impossible de retirer du nouveau fichier %1 que le dossier donne aux nouveaux fichiers (%2), il n&apos;a donc pas été remplacé</translation>
    </message>
    <message>
        <source>cannot read the default access list of the folder</source>
        <translation>impossible de lire la liste de contrôle d&apos;accès par défaut du dossier</translation>
    </message>
    <message>
        <source>cannot give the new file the permissions of the old one</source>
        <translation>impossible de donner au nouveau fichier les permissions de l&apos;ancien</translation>
    </message>
    <message>
        <source>cannot give the new file its permissions</source>
        <translation>impossible de donner ses permissions au nouveau fichier</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>aucun fichier n&apos;a été nommé</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <extracomment>Why a file cannot be read; &quot;it&quot; is the file named before. %1: one of &quot;a folder&quot;, &quot;a pipe&quot;, &quot;a socket&quot;, &quot;a device&quot; (translated with their article).</extracomment>
        <translation>c&apos;est %1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1</source>
        <extracomment>Why a file cannot be read; &quot;it&quot; is the file named before. %1: one of &quot;a folder&quot;, &quot;a pipe&quot;, &quot;a socket&quot;, &quot;a device&quot; (translated with their article).</extracomment>
        <translation>c&apos;est %1</translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation>impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>cannot prepare the file for reading</source>
        <translation>impossible de préparer le fichier pour la lecture</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, far beyond any character; it was not read</source>
        <extracomment>Why a file cannot be read. %1: a number.</extracomment>
        <translation>le fichier dépasse %1 Mio, bien au-delà de tout personnage&#xa0;; il n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation>impossible de lire le fichier</translation>
    </message>
    <message>
        <source>the name ends in a slash, so it names a folder, not a file</source>
        <translation>le nom se termine par une barre oblique&#xa0;: il désigne donc un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>you may not write to this file (%1), so it was not replaced</source>
        <extracomment>Why a file was not saved. %1: the system&apos;s reason.</extracomment>
        <translation>vous n&apos;avez pas le droit d&apos;écrire dans ce fichier (%1), il n&apos;a donc pas été remplacé</translation>
    </message>
    <message>
        <source>cannot learn whether the file may be written</source>
        <translation>impossible de savoir si le fichier peut être écrit</translation>
    </message>
    <message>
        <source>cannot flush the temporary file to disk</source>
        <translation>impossible d&apos;écrire le fichier temporaire sur le disque</translation>
    </message>
    <message>
        <source>the file is mounted in place or in use by the system (%1), so it cannot be replaced; save under another name</source>
        <extracomment>Why a file was not saved. %1: the system&apos;s reason.</extracomment>
        <translation>le fichier est monté à cet endroit ou utilisé par le système (%1), il ne peut donc pas être remplacé&#xa0;; enregistrez sous un autre nom</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>impossible de remplacer le fichier</translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk (%1), so it may not be safe on disk yet</source>
        <extracomment>What went wrong after a file was written; &quot;its&quot; is the file&apos;s. %1: the system&apos;s reason.</extracomment>
        <translation>son dossier n&apos;a pas pu être écrit sur le disque (%1), il n&apos;y est donc peut-être pas encore en sécurité</translation>
    </message>
    <message>
        <source>cannot move the new file into place</source>
        <translation>impossible de mettre le nouveau fichier en place</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is not followed here</source>
        <translation>c&apos;est un lien symbolique, qui n&apos;est pas suivi ici</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a file of that name is already there, so nothing was written</source>
        <translation>un fichier de ce nom s&apos;y trouve déjà, rien n&apos;a donc été écrit</translation>
    </message>
    <message>
        <source>it is a symbolic link, which is not followed here, so nothing was written</source>
        <translation>c&apos;est un lien symbolique, qui n&apos;est pas suivi ici, rien n&apos;a donc été écrit</translation>
    </message>
    <message>
        <source>cannot read the folder&apos;s status</source>
        <translation>impossible de lire l&apos;état du dossier</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that user %2 made in the shared folder %3, where anyone may put one; following it could overwrite a file of yours, so nothing was written</source>
        <extracomment>Why a file was not saved. %1: a path; %2: a user&apos;s name or number; %3: a folder&apos;s path.</extracomment>
        <translation>%1 est un lien symbolique que l&apos;utilisateur %2 a créé dans le dossier partagé %3, où chacun peut en déposer&#xa0;; le suivre pourrait écraser un de vos fichiers, rien n&apos;a donc été écrit</translation>
    </message>
    <message>
        <source>a symbolic link another user made</source>
        <translation>un lien symbolique créé par un autre utilisateur</translation>
    </message>
    <message>
        <source>cannot read the temporary file&apos;s status</source>
        <translation>impossible de lire l&apos;état du fichier temporaire</translation>
    </message>
    <message>
        <source>cannot write to the file</source>
        <translation>impossible d&apos;écrire dans le fichier</translation>
    </message>
    <message>
        <source>cannot flush the file to disk</source>
        <translation>impossible d&apos;écrire le fichier sur le disque</translation>
    </message>
    <message>
        <source>it belongs to user %1, and a new file in its place would belong to you; it cannot be rewritten in place either (%2), so it was not replaced</source>
        <extracomment>Why a file was not saved. %1: a user&apos;s name or number; %2: the system&apos;s reason.</extracomment>
        <translation>il appartient à l&apos;utilisateur %1, et un nouveau fichier à sa place vous appartiendrait&#xa0;; il ne peut pas non plus être réécrit sur place (%2), il n&apos;a donc pas été remplacé</translation>
    </message>
    <message>
        <source>the file was replaced while it was saved, so it was not written</source>
        <translation>le fichier a été remplacé pendant l&apos;enregistrement, il n&apos;a donc pas été écrit</translation>
    </message>
    <message>
        <source>cannot read the file to keep its old contents</source>
        <translation>impossible de lire le fichier pour garder son ancien contenu</translation>
    </message>
    <message>
        <source>cannot read the temporary file back</source>
        <translation>impossible de relire le fichier temporaire</translation>
    </message>
    <message>
        <source>%1; putting its old contents back failed too (%2): the new contents are in the temporary file beside it</source>
        <extracomment>Why a file was not saved. %1: the first reason, a clause; %2: the system&apos;s reason for the second failure.</extracomment>
        <translation>%1&#xa0;; remettre son ancien contenu a échoué aussi (%2)&#xa0;: le nouveau contenu est dans le fichier temporaire à côté</translation>
    </message>
    <message>
        <source>%1; its old contents were put back</source>
        <extracomment>Why a file was not saved. %1: the reason, a clause.</extracomment>
        <translation>%1&#xa0;; son ancien contenu a été remis</translation>
    </message>
</context>
<context>
    <name>ServantClasses</name>
    <message>
        <source>Zombi, Ordinary Animal - 4 Forces</source>
        <translation>Zombi, animal ordinaire - 4 forces</translation>
    </message>
    <message>
        <source>Reliever, Imp, Gremlin - 4 Forces</source>
        <translation>Reliever, Imp, Gremlin - 4 forces</translation>
    </message>
    <message>
        <source>Above but as familiar, Human - 4 Forces</source>
        <translation>Comme ci-dessus mais familier, humain - 4 forces</translation>
    </message>
    <message>
        <source>Human, Vampire - 5 forces</source>
        <translation>Humain, vampire - 5 forces</translation>
    </message>
    <message>
        <source>Soldier, Undead - 6 forces, Human w/ extra points - 5 Forces</source>
        <translation>Soldier, Undead - 6 forces, humain avec points en plus - 5 forces</translation>
    </message>
    <message>
        <source>Experienced Soldier or Undead - 7 Forces</source>
        <translation>Soldier ou Undead expérimenté - 7 forces</translation>
    </message>
</context>
<context>
    <name>SheetContent</name>
    <message>
        <source>, lvl %1</source>
        <extracomment>Printed on the sheet after an entry&apos;s name (&quot;Ring, lvl 4&quot;). %1: a level.</extracomment>
        <translation>, niv. %1</translation>
    </message>
    <message>
        <source>%1 Song of %2</source>
        <comment>a realm and a song, both the game&apos;s names</comment>
        <translation>Chant de %2 (%1)</translation>
    </message>
    <message>
        <source>Vessel: %1</source>
        <extracomment>A line of the sheet&apos;s vessel memo. %1: the vessel&apos;s description and level.</extracomment>
        <translation>Réceptacle&#xa0;: %1</translation>
    </message>
    <message>
        <source>, cha %1, role %2, status %3</source>
        <extracomment>Printed on the sheet after a vessel (&quot;Night Nurse, lvl 2, cha 1, role 2, status 0&quot;); short forms of charisma, role and status. %1, %2, %3: numbers.</extracomment>
        <translation>, cha. %1, rôle %2, statut %3</translation>
    </message>
    <message>
        <source>Artifact: %1</source>
        <extracomment>A line of the sheet&apos;s artifact memo. %1: the artifact&apos;s description and level.</extracomment>
        <translation>Artefact&#xa0;: %1</translation>
    </message>
    <message>
        <source>Talisman: %1</source>
        <extracomment>A line of the sheet&apos;s artifact memo. %1: the talisman&apos;s description and level.</extracomment>
        <translation>Talisman&#xa0;: %1</translation>
    </message>
    <message>
        <source>Relic: %1</source>
        <extracomment>A line of the sheet&apos;s artifact memo. %1: the relic&apos;s description and level.</extracomment>
        <translation>Relique&#xa0;: %1</translation>
    </message>
    <message>
        <source> (%1 Song of %2)</source>
        <comment>a relic&apos;s song: its realm and name</comment>
        <translation> (Chant de %2, %1)</translation>
    </message>
    <message>
        <source>%1 Song of %2</source>
        <comment>a realm and a song whose name starts with a vowel, both the game&apos;s names</comment>
        <translation>Chant d&apos;%2 (%1)</translation>
    </message>
    <message>
        <source> (%1 Song of %2)</source>
        <comment>a relic&apos;s song: its realm and name, which starts with a vowel</comment>
        <translation> (Chant d&apos;%2, %1)</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Concept</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Forces and Characteristics</source>
        <translation>Forces et caractéristiques</translation>
    </message>
    <message>
        <source>Attunements</source>
        <translation>Accords</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Chants</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences</translation>
    </message>
    <message>
        <source>Vessels and Servants</source>
        <translation>Réceptacles et serviteurs</translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>Discords</source>
        <translation>Discordes</translation>
    </message>
</context>
<context>
    <name>TCharacterDiff</name>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Skill %1</source>
        <extracomment>A skill in the list of changes. %1: its name.</extracomment>
        <translation>Compétence %1</translation>
    </message>
    <message>
        <source>Skill %1 (%2)</source>
        <extracomment>A skill in the list of changes. %1: its name; %2: what it is about (&quot;Occult&quot; in Knowledge (Occult)).</extracomment>
        <translation>Compétence %1 (%2)</translation>
    </message>
    <message>
        <source>Song %1 (%2)</source>
        <extracomment>A song in the list of changes. %1: its name; %2: its realm.</extracomment>
        <translation>Chant %1 (%2)</translation>
    </message>
    <message>
        <source>Servant %1 (%2)</source>
        <extracomment>A servant in the list of changes. %1: its description; %2: its class.</extracomment>
        <translation>Serviteur %1 (%2)</translation>
    </message>
    <message>
        <source>Vessel %1</source>
        <extracomment>A vessel in the list of changes. %1: its description.</extracomment>
        <translation>Réceptacle %1</translation>
    </message>
    <message>
        <source>charisma</source>
        <translation>charisme</translation>
    </message>
    <message>
        <source>role</source>
        <translation>rôle</translation>
    </message>
    <message>
        <source>role level</source>
        <translation>niveau du rôle</translation>
    </message>
    <message>
        <source>status</source>
        <translation>statut</translation>
    </message>
    <message>
        <source>Artifact %1</source>
        <extracomment>An artifact in the list of changes. %1: its description.</extracomment>
        <translation>Artefact %1</translation>
    </message>
    <message>
        <source>realm</source>
        <translation>royaume</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>compétence</translation>
    </message>
    <message>
        <source>song</source>
        <translation>chant</translation>
    </message>
    <message>
        <source>reliquary type</source>
        <translation>type de reliquaire</translation>
    </message>
    <message>
        <source>Discord %1</source>
        <extracomment>A discord in the list of changes. %1: its name.</extracomment>
        <translation>Discorde %1</translation>
    </message>
    <message>
        <source>Discord %1 (%2)</source>
        <extracomment>A discord in the list of changes. %1: its name; %2: what it is about (&quot;Heights&quot; in Fear (Heights)).</extracomment>
        <translation>Discorde %1 (%2)</translation>
    </message>
    <message>
        <source>level</source>
        <translation>niveau</translation>
    </message>
    <message>
        <source>Attunement %1</source>
        <extracomment>An attunement in the list of changes. %1: its name.</extracomment>
        <translation>Accord %1</translation>
    </message>
    <message>
        <source>Experience +%1</source>
        <extracomment>A grant in the list of changes. %1: its points.</extracomment>
        <translation>Expérience +%1</translation>
    </message>
    <message>
        <source>Experience +%1: %2</source>
        <extracomment>A grant in the list of changes. %1: its points; %2: its note, such as &quot;Session 4&quot;.</extracomment>
        <translation>Expérience +%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>A change of a value. %1: what changed; %2: the value before; %3: the value after.</extracomment>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>%1 removed</source>
        <extracomment>%1: a thing the character gained or lost, such as &quot;Distinction Courage&quot;.</extracomment>
        <translation>Retrait&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 added</source>
        <extracomment>%1: a thing the character gained, such as &quot;Distinction Courage&quot;.</extracomment>
        <translation>Ajout&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 removed (level %2)</source>
        <extracomment>%1: a resource, such as &quot;Skill Dodge&quot;; %2: its level.</extracomment>
        <translation>Retrait&#xa0;: %1 (niveau %2)</translation>
    </message>
    <message>
        <source>%1 added (level %2)</source>
        <extracomment>%1: a resource, such as &quot;Skill Dodge&quot;; %2: its level.</extracomment>
        <translation>Ajout&#xa0;: %1 (niveau %2)</translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <extracomment>%1: a resource, such as &quot;Skill Dodge&quot;; %2: the level before; %3: after.</extracomment>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <extracomment>%1: a resource, such as &quot;Vessel Night Nurse&quot;; %2: its field, such as &quot;charisma&quot;; %3: the value before; %4: after.</extracomment>
        <translation>%1&#xa0;: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Celestial kind</source>
        <translation>Type céleste</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Corporeal forces</source>
        <translation>Forces Corporeal</translation>
    </message>
    <message>
        <source>Ethereal forces</source>
        <translation>Forces Ethereal</translation>
    </message>
    <message>
        <source>Celestial forces</source>
        <translation>Forces Celestial</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Agility</source>
        <translation>Agilité</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Will</source>
        <translation>Volonté</translation>
    </message>
    <message>
        <source>Perception</source>
        <translation>Perception</translation>
    </message>
    <message>
        <source>Creation resource points</source>
        <translation>Points de ressources de la création</translation>
    </message>
    <message>
        <source>Distinction %1</source>
        <extracomment>A distinction in the list of changes. %1: its name.</extracomment>
        <translation>Distinction %1</translation>
    </message>
    <message>
        <source>%1 withdrawn</source>
        <extracomment>A grant taken back. %1: the grant, as &quot;Experience +5: Session 4&quot;.</extracomment>
        <translation>Retrait&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TCharacterNeeds</name>
    <message>
        <source>You must choose a character concept!</source>
        <translation>Vous devez choisir un concept de personnage&#xa0;!</translation>
    </message>
    <message>
        <source>choose a character concept</source>
        <translation>choisir un concept de personnage</translation>
    </message>
    <message>
        <source>You must choose a character celestial kind!</source>
        <translation>Vous devez choisir le type céleste du personnage&#xa0;!</translation>
    </message>
    <message>
        <source>choose a celestial kind</source>
        <translation>choisir un type céleste</translation>
    </message>
    <message>
        <source>choose another kind: the concept %1 offers no kind %2</source>
        <comment>a concept and a celestial kind, the game&apos;s names</comment>
        <translation>choisir un autre type&#xa0;: le concept %1 n&apos;offre pas le type %2</translation>
    </message>
    <message>
        <source>You must choose a superior!</source>
        <translation>Vous devez choisir un supérieur&#xa0;!</translation>
    </message>
    <message>
        <source>choose a superior</source>
        <translation>choisir un supérieur</translation>
    </message>
    <message>
        <source>Your superior is of the other side: you must choose a superior of your side!</source>
        <translation>Votre supérieur est de l&apos;autre camp&#xa0;: vous devez choisir un supérieur de votre camp&#xa0;!</translation>
    </message>
    <message>
        <source>choose a superior of your side: %1 is of the other side</source>
        <comment>a superior&apos;s name</comment>
        <translation>choisir un supérieur de votre camp&#xa0;: %1 est de l&apos;autre camp</translation>
    </message>
    <message>
        <source>You didn&apos;t spend all your force points. Do you want to proceed anyway?</source>
        <translation>Vous n&apos;avez pas dépensé tous vos points de force. Voulez-vous continuer quand même&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>spend %n force point(s)</source>
        <extracomment>A still-to-do item. %n: a number of points.</extracomment>
        <translation>
            <numerusform>dépenser %n point de force</numerusform>
            <numerusform>dépenser %n points de force</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>points left and their realm: 3 Corporeal</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>You didn&apos;t spend all your characteristics points. Do you want to proceed anyway?</source>
        <translation>Vous n&apos;avez pas dépensé tous vos points de caractéristiques. Voulez-vous continuer quand même&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n force point(s) over budget: lower a force</source>
        <extracomment>A still-to-do item. %n: a number of points.</extracomment>
        <translation>
            <numerusform>%n point de force en trop&#xa0;: baisser une force</numerusform>
            <numerusform>%n points de force en trop&#xa0;: baisser une force</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characteristic point(s) over budget in %1: lower a characteristic</source>
        <extracomment>A still-to-do item. %n: a number of points; %1: a force (Corporeal, Ethereal, Celestial), translated.</extracomment>
        <translation>
            <numerusform>%n point de caractéristiques en trop en %1&#xa0;: baisser une caractéristique</numerusform>
            <numerusform>%n points de caractéristiques en trop en %1&#xa0;: baisser une caractéristique</numerusform>
        </translation>
    </message>
    <message>
        <source>leave Forces and Characteristics to settle the resource points</source>
        <translation>quitter Forces et caractéristiques pour fixer les points de ressources</translation>
    </message>
    <message numerus="yes">
        <source>spend %n resource point(s)</source>
        <extracomment>A still-to-do item. %n: a number of points.</extracomment>
        <translation>
            <numerusform>dépenser %n point de ressources</numerusform>
            <numerusform>dépenser %n points de ressources</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n resource point(s) over budget: remove something or take a discord</source>
        <extracomment>A still-to-do item. %n: a number of points.</extracomment>
        <translation>
            <numerusform>%n point de ressources en trop&#xa0;: retirer quelque chose ou prendre une discorde</numerusform>
            <numerusform>%n points de ressources en trop&#xa0;: retirer quelque chose ou prendre une discorde</numerusform>
        </translation>
    </message>
    <message>
        <source>spend the characteristic points left: %1</source>
        <comment>the realms with points left and how many, as &quot;corporeal 2, ethereal 1&quot;</comment>
        <translation>dépenser les points de caractéristiques restants&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n experience point(s) to spend</source>
        <extracomment>A still-to-do item for points a game master granted after creation. %n: a number of points.</extracomment>
        <translation>
            <numerusform>%n point d&apos;expérience à dépenser</numerusform>
            <numerusform>%n points d&apos;expérience à dépenser</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCreationLimits</name>
    <message>
        <source>%1 characters take no attunements.</source>
        <comment>a concept, the game&apos;s name</comment>
        <translation>Les personnages de concept %1 ne prennent aucun accord.</translation>
    </message>
    <message>
        <source>Neither your superior nor any superior of your side offers this attunement.</source>
        <translation>Ni votre supérieur ni aucun supérieur de votre camp n&apos;offre cet accord.</translation>
    </message>
    <message>
        <source>%1 characters take no songs.</source>
        <comment>a concept, the game&apos;s name</comment>
        <translation>Les personnages de concept %1 ne prennent aucun chant.</translation>
    </message>
    <message>
        <source>%1 characters take corporeal songs only.</source>
        <comment>a concept, the game&apos;s name</comment>
        <translation>Les personnages de concept %1 ne prennent que des chants du domaine Corporeal.</translation>
    </message>
    <message>
        <source>%1 characters take no artifacts.</source>
        <comment>a concept, the game&apos;s name</comment>
        <translation>Les personnages de concept %1 ne prennent aucun artefact.</translation>
    </message>
    <message>
        <source>%1 characters have the body they were born with and buy no vessel.</source>
        <comment>a concept, the game&apos;s name</comment>
        <translation>Les personnages de concept %1 ont le corps avec lequel ils sont nés et n&apos;achètent aucun réceptacle.</translation>
    </message>
    <message>
        <source>A celestial artifact is no reliquary (type 0), a reliquary (type 1) or a reliquary whose essence can be drawn (type 2).</source>
        <translation>Un artefact céleste n&apos;est pas un reliquaire (type 0), est un reliquaire (type 1) ou un reliquaire dont on peut tirer l&apos;essence (type 2).</translation>
    </message>
    <message>
        <source>Only a celestial artifact can be a reliquary.</source>
        <translation>Seul un artefact céleste peut être un reliquaire.</translation>
    </message>
</context>
<context>
    <name>TCreationRules</name>
    <message>
        <source>You already have this choir attunement.</source>
        <translation>Vous avez déjà cet accord de chœur.</translation>
    </message>
    <message>
        <source>You already have this servitor attunement.</source>
        <translation>Vous avez déjà cet accord de servant.</translation>
    </message>
    <message>
        <source>You cannot remove this attunement.</source>
        <translation>Vous ne pouvez pas retirer cet accord.</translation>
    </message>
    <message>
        <source>The song level must be greater than 0.</source>
        <translation>Le niveau du chant doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The skill level must be greater than 0.</source>
        <translation>Le niveau de la compétence doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>You must detail a specification for this skill.</source>
        <translation>Vous devez préciser une spécialisation pour cette compétence.</translation>
    </message>
    <message>
        <source>You must take at least 1 level on each vessel.</source>
        <translation>Vous devez prendre au moins 1 niveau pour chaque réceptacle.</translation>
    </message>
    <message>
        <source>You cannot take more than 3 and less than -2 points on charisma.</source>
        <translation>Vous ne pouvez pas prendre plus de 3 ni moins de -2 points de charisme.</translation>
    </message>
    <message>
        <source>You cannot take a role level lesser than 0.</source>
        <translation>Vous ne pouvez pas prendre un niveau de rôle inférieur à 0.</translation>
    </message>
    <message>
        <source>You cannot take a status greater than your role level.</source>
        <translation>Vous ne pouvez pas prendre un statut supérieur à votre niveau de rôle.</translation>
    </message>
    <message>
        <source>Your character has no body to alter: its file holds no vessel for it.</source>
        <translation>Votre personnage n&apos;a pas de corps à modifier&#xa0;: son fichier ne contient aucun réceptacle.</translation>
    </message>
    <message>
        <source>You must choose a servant class!</source>
        <translation>Vous devez choisir une classe de serviteur&#xa0;!</translation>
    </message>
    <message>
        <source>You must take at least 1 level on each servant.</source>
        <translation>Vous devez prendre au moins 1 niveau pour chaque serviteur.</translation>
    </message>
    <message>
        <source>You must take at least 1 level on an artifact.</source>
        <translation>Vous devez prendre au moins 1 niveau pour un artefact.</translation>
    </message>
    <message>
        <source>You must choose a skill.</source>
        <translation>Vous devez choisir une compétence.</translation>
    </message>
    <message>
        <source>You must choose a song.</source>
        <translation>Vous devez choisir un chant.</translation>
    </message>
    <message>
        <source>The discord level must be greater than 0 and lesser than 6 (included).</source>
        <translation>Le niveau de la discorde doit être compris entre 1 et 6 (inclus).</translation>
    </message>
    <message>
        <source>You must detail a specification for this discord.</source>
        <translation>Vous devez préciser une spécialisation pour cette discorde.</translation>
    </message>
</context>
<context>
    <name>TExperience</name>
    <message>
        <source>A grant gives 1 to %1 points.</source>
        <extracomment>%1: the most points one grant may give.</extracomment>
        <translation>Une attribution donne de 1 à %1 points.</translation>
    </message>
    <message>
        <source>The date of a grant must be a date written YYYY-MM-DD.</source>
        <translation>La date d&apos;une attribution doit être une date écrite AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>The note of a grant may hold at most %1 bytes.</source>
        <extracomment>%1: a number of bytes.</extracomment>
        <translation>La note d&apos;une attribution peut contenir au plus %1 octets.</translation>
    </message>
</context>
<context>
    <name>TPageViews</name>
    <message>
        <source>%1 Song of %2</source>
        <comment>a realm and a song, both the game&apos;s names</comment>
        <translation>Chant de %2 (%1)</translation>
    </message>
    <message>
        <source>%1 (%2) - Lvl: %3</source>
        <comment>a skill or discord, its specification, its level</comment>
        <translation>%1 (%2) - Niv.&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 - Lvl: %2</source>
        <comment>a skill or discord and its level</comment>
        <translation>%1 - Niv.&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 - Lvl: %2 / Cha: %3 / Role: %4 / Status: %5</source>
        <comment>a vessel: its name, level, charisma, role level and status</comment>
        <translation>%1 - Niv.&#xa0;: %2 / Cha.&#xa0;: %3 / Rôle&#xa0;: %4 / Statut&#xa0;: %5</translation>
    </message>
    <message>
        <source>%1 - Lvl: %2 / Cls: %3</source>
        <comment>a servant: its name, level and class</comment>
        <translation>%1 - Niv.&#xa0;: %2 / Cl.&#xa0;: %3</translation>
    </message>
    <message>
        <source>Buy Servant</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Remove Servant</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Alter Vessel</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove Vessel</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Buy Vessel</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>%1 (%2 Artifact) - Lvl: %3</source>
        <comment>an artifact: its name, realm and level</comment>
        <translation>%1 (artefact %2) - Niv.&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 Song of %2</source>
        <comment>a realm and a song whose name starts with a vowel, both the game&apos;s names</comment>
        <translation>Chant d&apos;%2 (%1)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>characteristics a skill may use: the first ones, the last one</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>characteristics a skill may use: the first ones, the next one</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>changes nothing in the cost</source>
        <translation>ne change rien au coût</translation>
    </message>
    <message>
        <source>changes the cost by %1</source>
        <comment>a signed number of resource points: +2, -3</comment>
        <translation>change le coût de %1</translation>
    </message>
    <message>
        <source>costs nothing</source>
        <translation>ne coûte rien</translation>
    </message>
    <message>
        <source>gives %1 back</source>
        <comment>resource points a discord gives back</comment>
        <translation>rend %1</translation>
    </message>
    <message>
        <source>costs %1</source>
        <comment>resource points a purchase takes</comment>
        <translation>coûte %1</translation>
    </message>
</context>
<context>
    <name>TPdfPictureStandIns</name>
    <message>
        <source>Cannot write the PDF: %1</source>
        <extracomment>A whole message. %1: the reason, a clause.</extracomment>
        <translation>Impossible d&apos;écrire le PDF&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot make the PDF of the character sheet: %1</source>
        <extracomment>A whole message. %1: the reason, a clause.</extracomment>
        <translation>Impossible de créer le PDF de la feuille de personnage&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot make the PDF: the program&apos;s part that writes PDF files (%1) is missing or cannot be loaded: %2</source>
        <extracomment>A whole message. %1: the file name of the program&apos;s part that writes PDFs; %2: the reason, as the system gives it.</extracomment>
        <translation>Impossible de créer le PDF&#xa0;: la partie du programme qui écrit les fichiers PDF (%1) est absente ou ne peut pas être chargée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TPortraitImage</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2. A portrait may be a JPEG or PNG picture, or any other picture this system reads.</source>
        <extracomment>A whole message. %1: the picture&apos;s file; %2: the image reader&apos;s reason, in English.</extracomment>
        <translation>Impossible de lire l&apos;image «&#xa0;%1&#xa0;»&#xa0;: %2. Un portrait peut être une image JPEG ou PNG, ou toute autre image que ce système sait lire.</translation>
    </message>
    <message>
        <source>The picture is empty.</source>
        <translation>L&apos;image est vide.</translation>
    </message>
    <message>
        <source>The picture cannot be stored small enough for a character file.</source>
        <translation>L&apos;image ne peut pas être enregistrée assez petite pour un fichier de personnage.</translation>
    </message>
</context>
<context>
    <name>TRandomCharacter</name>
    <message>
        <source>an %1</source>
        <comment>a concept whose name begins with a vowel: an Angel</comment>
        <translation>le concept %1</translation>
    </message>
    <message>
        <source>a %1</source>
        <comment>a concept whose name begins with a consonant: a Demon</comment>
        <translation>le concept %1</translation>
    </message>
    <message>
        <source>there is no such kind or superior</source>
        <translation>ce type ou ce supérieur n&apos;existe pas</translation>
    </message>
    <message>
        <source>no character can have the kind %1 and the superior %2</source>
        <comment>a celestial kind, a superior, both the game&apos;s names</comment>
        <translation>aucun personnage ne peut avoir le type %1 et le supérieur %2</translation>
    </message>
    <message>
        <source>there is no concept %1</source>
        <comment>the name given</comment>
        <translation>il n&apos;existe pas de concept %1</translation>
    </message>
    <message>
        <source>%1 has no celestial kind</source>
        <comment>a concept with its article (an Angel)</comment>
        <translation>%1 n&apos;a pas de type céleste</translation>
    </message>
    <message>
        <source>%1 serves no superior</source>
        <comment>a concept with its article (an Angel)</comment>
        <translation>%1 ne sert aucun supérieur</translation>
    </message>
    <message>
        <source>%1 cannot have the superior %2</source>
        <comment>a concept with its article (an Angel), a superior</comment>
        <translation>%1 ne peut pas avoir le supérieur %2</translation>
    </message>
    <message>
        <source>%1 cannot have the kind %2</source>
        <comment>a concept with its article (an Angel), a celestial kind</comment>
        <translation>%1 ne peut pas avoir le type %2</translation>
    </message>
    <message>
        <source>%1 of the kind %2 cannot have the superior %3</source>
        <comment>a concept with its article (an Angel), a celestial kind, a superior</comment>
        <translation>%1 de type %2 ne peut pas avoir le supérieur %3</translation>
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
        <translation>la compétence %1</translation>
    </message>
    <message>
        <source>song %1 (%2)</source>
        <comment>a song&apos;s name and realm, the game&apos;s names</comment>
        <translation>le chant %1 (%2)</translation>
    </message>
    <message>
        <source>servant &quot;%1&quot;</source>
        <comment>a servant&apos;s description</comment>
        <translation>le serviteur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>vessel &quot;%1&quot;</source>
        <comment>a vessel&apos;s description</comment>
        <translation>le réceptacle «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>artifact &quot;%1&quot;</source>
        <comment>an artifact&apos;s description</comment>
        <translation>l&apos;artefact «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>discord %1</source>
        <comment>a discord&apos;s name</comment>
        <translation>la discorde %1</translation>
    </message>
    <message>
        <source>It is an attunement of %1, whom your character does not serve.</source>
        <comment>a superior&apos;s name</comment>
        <translation>C&apos;est un accord de %1, que votre personnage ne sert pas.</translation>
    </message>
    <message>
        <source>attunement %1</source>
        <comment>an attunement&apos;s name</comment>
        <translation>l&apos;accord %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a thing of the character, the rule it breaks</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>It is held more than once: remove this one.</source>
        <translation>Il est présent plusieurs fois&#xa0;: retirez celui-ci.</translation>
    </message>
    <message>
        <source>the free attunement of your kind, %1, is missing: add it again</source>
        <comment>an attunement&apos;s name</comment>
        <translation>l&apos;accord gratuit de votre type, %1, manque&#xa0;: l&apos;ajouter à nouveau</translation>
    </message>
    <message>
        <source>%1 forces are %2: forces cannot be below 0</source>
        <comment>a realm, a number</comment>
        <translation>les forces %1 valent %2&#xa0;: des forces ne peuvent pas être inférieures à 0</translation>
    </message>
    <message>
        <source>%1 is %2: a characteristic cannot be below 0</source>
        <comment>a characteristic, a number</comment>
        <translation>%1 vaut %2&#xa0;: une caractéristique ne peut pas être inférieure à 0</translation>
    </message>
    <message>
        <source>the body&apos;s level is %1, not the corporeal forces, %2: enter the corporeal forces again</source>
        <comment>two numbers</comment>
        <translation>le niveau du corps est %1 au lieu des forces Corporeal (%2)&#xa0;: saisir à nouveau les forces Corporeal</translation>
    </message>
    <message>
        <source>It is an attunement of %1, whom your character does not serve.</source>
        <comment>a superior&apos;s name, which starts with a vowel</comment>
        <translation>C&apos;est un accord d&apos;%1, que votre personnage ne sert pas.</translation>
    </message>
</context>
<context>
    <name>TStandardDialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Unsaved Character</source>
        <translation>Personnage non enregistré</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Plus tard</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Halvane Character Sheet</source>
        <translation>Feuille de personnage Halvane</translation>
    </message>
    <message>
        <source>%1, %2 (%3) of %4</source>
        <comment>name, concept (kind) of superior</comment>
        <translation>%1, %2 (%3) de %4</translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <comment>name, concept (kind)</comment>
        <translation>%1, %2 (%3)</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <comment>name, concept of superior</comment>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>name, concept</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>New Random Character</source>
        <translation>Nouveau personnage aléatoire</translation>
    </message>
    <message>
        <source>Any</source>
        <comment>any concept</comment>
        <translation>Au choix</translation>
    </message>
    <message>
        <source>Character:</source>
        <translation>Personnage&#xa0;:</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>%1, %2 (%3) of %4</source>
        <comment>name, concept (kind) of superior, whose name starts with a vowel</comment>
        <translation>%1, %2 (%3) d&apos;%4</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <comment>name, concept of superior, whose name starts with a vowel</comment>
        <translation>%1, %2 d&apos;%3</translation>
    </message>
    <message>
        <source>Co&amp;ncept:</source>
        <translation>&amp;Concept&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Roll again</source>
        <translation>&amp;Relancer</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to %1.</source>
        <comment>the largest seed</comment>
        <translation>La graine est un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <comment>a file&apos;s name</comment>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Grant Experience</source>
        <translation>Accorder de l&apos;expérience</translation>
    </message>
    <message>
        <source>Session 4</source>
        <comment>an example of a grant&apos;s note</comment>
        <translation>Séance 4</translation>
    </message>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Points&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>No&amp;te&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date&#xa0;:</translation>
    </message>
    <message>
        <source>The points are spent on the same steps, under the same rules and costs as at creation.</source>
        <translation>Les points se dépensent aux mêmes étapes, selon les mêmes règles et aux mêmes coûts qu&apos;à la création.</translation>
    </message>
    <message>
        <source>&amp;Grant</source>
        <translation>A&amp;ccorder</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message numerus="yes">
        <source>Saved %1: %n change(s)</source>
        <extracomment>A save in the journal. %1: its date, YYYY-MM-DD; %n: how many changes it made.</extracomment>
        <translation>
            <numerusform>Enregistré le %1&#xa0;: %n changement</numerusform>
            <numerusform>Enregistré le %1&#xa0;: %n changements</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing yet: each save of a character that has a file notes what changed.</source>
        <translation>Rien pour l&apos;instant&#xa0;: chaque enregistrement d&apos;un personnage qui a déjà un fichier note ce qui a changé.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TUndoStep</name>
    <message>
        <source>Remove Artifact</source>
        <translation>Retrait d&apos;un artefact</translation>
    </message>
    <message>
        <source>Buy Artifact</source>
        <translation>Achat d&apos;un artefact</translation>
    </message>
    <message>
        <source>Add Choir Attunement</source>
        <translation>Ajout d&apos;un accord de chœur</translation>
    </message>
    <message>
        <source>Add Servitor Attunement</source>
        <translation>Ajout d&apos;un accord de servant</translation>
    </message>
    <message>
        <source>Remove Attunement</source>
        <translation>Retrait d&apos;un accord</translation>
    </message>
    <message>
        <source>Choose Concept</source>
        <translation>Choix du concept</translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation>Modification du nom</translation>
    </message>
    <message>
        <source>Choose Kind</source>
        <translation>Choix du type</translation>
    </message>
    <message>
        <source>Edit Word</source>
        <translation>Modification du mot</translation>
    </message>
    <message>
        <source>Choose Superior</source>
        <translation>Choix du supérieur</translation>
    </message>
    <message>
        <source>Edit Superior</source>
        <translation>Modification du supérieur</translation>
    </message>
    <message>
        <source>Buy Discord</source>
        <translation>Achat d&apos;une discorde</translation>
    </message>
    <message>
        <source>Remove Discord</source>
        <translation>Retrait d&apos;une discorde</translation>
    </message>
    <message>
        <source>Edit Forces</source>
        <translation>Modification des forces</translation>
    </message>
    <message>
        <source>Edit Characteristics</source>
        <translation>Modification des caractéristiques</translation>
    </message>
    <message>
        <source>Buy Skill</source>
        <translation>Achat d&apos;une compétence</translation>
    </message>
    <message>
        <source>Remove Skill</source>
        <translation>Retrait d&apos;une compétence</translation>
    </message>
    <message>
        <source>Buy Song</source>
        <translation>Achat d&apos;un chant</translation>
    </message>
    <message>
        <source>Remove Song</source>
        <translation>Retrait d&apos;un chant</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Settle Resource Points</source>
        <translation>Calcul des points de ressources</translation>
    </message>
    <message>
        <source>New Random Character</source>
        <translation>Nouveau personnage aléatoire</translation>
    </message>
    <message>
        <source>Buy Servant %1</source>
        <comment>the servant&apos;s description</comment>
        <translation>Achat du serviteur %1</translation>
    </message>
    <message>
        <source>Buy Vessel %1</source>
        <comment>the vessel&apos;s description</comment>
        <translation>Achat du réceptacle %1</translation>
    </message>
    <message>
        <source>Alter Vessel %1</source>
        <comment>a mortal&apos;s body, by its description</comment>
        <translation>Modification du réceptacle %1</translation>
    </message>
    <message>
        <source>Remove Vessel %1</source>
        <comment>the vessel&apos;s description</comment>
        <translation>Retrait du réceptacle %1</translation>
    </message>
    <message>
        <source>Remove Servant %1</source>
        <comment>the servant&apos;s description</comment>
        <translation>Retrait du serviteur %1</translation>
    </message>
    <message>
        <source>Choose Portrait</source>
        <translation>Choisir le portrait</translation>
    </message>
    <message>
        <source>Remove Portrait</source>
        <translation>Retirer le portrait</translation>
    </message>
    <message>
        <source>Edit Notes</source>
        <translation>Modifier les notes</translation>
    </message>
    <message>
        <source>Grant Experience</source>
        <translation>Accorder de l&apos;expérience</translation>
    </message>
</context>
<context>
    <name>halvane::TArtifactsPage</name>
    <message>
        <source>Your Artifacts</source>
        <translation>Vos artefacts</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Compétence</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Chant</translation>
    </message>
    <message>
        <source>&amp;Is reliquary</source>
        <translation>Reli&amp;quaire</translation>
    </message>
    <message>
        <source>&amp;Remove Artifact</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Buy Artifact</source>
        <translation>A&amp;cheter</translation>
    </message>
    <message>
        <source>Its essence
can be &amp;drawn</source>
        <translation>Son essence
est p&amp;uisable</translation>
    </message>
    <message>
        <source>Artifact realm</source>
        <translation>Domaine de l&apos;artefact</translation>
    </message>
    <message>
        <source>The artifact&apos;s name; the same name changes the one you hold.</source>
        <translation>Le nom de l&apos;artefact&#xa0;; le même nom modifie celui que vous possédez.</translation>
    </message>
    <message>
        <source>A corporeal artifact costs its level in points, at least 1.</source>
        <translation>Un artefact corporel coûte son niveau en points, au moins 1.</translation>
    </message>
    <message>
        <source>An ethereal artifact costs 2 points a level and serves a skill.</source>
        <translation>Un artefact éthéré coûte 2 points par niveau et sert une compétence.</translation>
    </message>
    <message>
        <source>A celestial artifact costs 3 points a level, 5 as a reliquary, 6 if its essence can be drawn; it holds a song.</source>
        <translation>Un artefact céleste coûte 3 points par niveau, 5 s&apos;il est un reliquaire, 6 si son essence peut être puisée&#xa0;; il renferme un chant.</translation>
    </message>
    <message>
        <source>The skill the artifact serves.</source>
        <translation>La compétence que sert l&apos;artefact.</translation>
    </message>
    <message>
        <source>The song the artifact holds.</source>
        <translation>Le chant que renferme l&apos;artefact.</translation>
    </message>
    <message>
        <source>A reliquary costs 5 points a level instead of 3.</source>
        <translation>Un reliquaire coûte 5 points par niveau au lieu de 3.</translation>
    </message>
    <message>
        <source>A reliquary whose essence can be drawn costs 6 points a level.</source>
        <translation>Un reliquaire dont l&apos;essence peut être puisée coûte 6 points par niveau.</translation>
    </message>
</context>
<context>
    <name>halvane::TAttunementsPage</name>
    <message>
        <source>Choir Attunements</source>
        <translation>Accords de chœur</translation>
    </message>
    <message>
        <source>Add &amp;Choir Attunement</source>
        <translation>Ajouter (&amp;chœur)</translation>
    </message>
    <message>
        <source>Your Attunements</source>
        <translation>Vos accords</translation>
    </message>
    <message>
        <source>Servitor Attunements</source>
        <translation>Accords de servant</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>Add &amp;Servitor Attunement</source>
        <translation>Ajouter (ser&amp;vant)</translation>
    </message>
    <message>
        <source>&amp;Remove Attunement</source>
        <translation>&amp;Retirer l&apos;accord</translation>
    </message>
    <message>
        <source>A choir attunement costs 5 points; the one your superior grants for your kind is free.</source>
        <translation>Un accord de chœur coûte 5 points&#xa0;; celui que votre supérieur accorde à votre type est gratuit.</translation>
    </message>
    <message>
        <source>The superior whose servitor attunements are listed.</source>
        <translation>Le supérieur dont les accords de servant sont listés.</translation>
    </message>
    <message>
        <source>A servitor attunement costs 10 points: one of your superior&apos;s, or of another superior of your side.</source>
        <translation>Un accord de servant coûte 10 points&#xa0;: un de votre supérieur, ou d&apos;un autre supérieur de votre camp.</translation>
    </message>
    <message>
        <source>The attunement your superior grants for your kind stays.</source>
        <translation>L&apos;accord que votre supérieur accorde à votre type reste.</translation>
    </message>
</context>
<context>
    <name>halvane::TCompareWindow</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>Points left</source>
        <comment>resource points not spent</comment>
        <translation>Points restants</translation>
    </message>
    <message>
        <source>Experience</source>
        <comment>granted points not spent yet</comment>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Compare %1 with %2</source>
        <comment>two files or characters</comment>
        <translation>Comparer %1 avec %2</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>held</source>
        <translation>présent</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) marked in bold, where the two differ.</source>
        <comment>lines of the comparison</comment>
        <translation>
            <numerusform>%n ligne en gras, là où les deux diffèrent.</numerusform>
            <numerusform>%n lignes en gras, là où les deux diffèrent.</numerusform>
        </translation>
    </message>
    <message>
        <source>The two characters are the same.</source>
        <translation>Les deux personnages sont identiques.</translation>
    </message>
</context>
<context>
    <name>halvane::TConceptPage</name>
    <message>
        <source>Character concept</source>
        <translation>Concept du personnage</translation>
    </message>
    <message>
        <source>Brief Description:</source>
        <translation>Description&#xa0;:</translation>
    </message>
    <message>
        <source>Basic Details</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>What the character is. Another concept starts this step over: it removes the name, the choices and everything bought.</source>
        <translation>Ce qu&apos;est le personnage. Un autre concept recommence cette étape&#xa0;: il retire le nom, les choix et tout ce qui a été acheté.</translation>
    </message>
    <message>
        <source>Any name. Choosing a concept empties it, so choose the concept first.</source>
        <translation>N&apos;importe quel nom. Choisir un concept le vide&#xa0;: choisissez donc d&apos;abord le concept.</translation>
    </message>
    <message>
        <source>The choir or band of an angel or demon; a remnant&apos;s kind decides its side.</source>
        <translation>Le chœur d&apos;un ange ou la bande d&apos;un démon&#xa0;; le type d&apos;un Remnant décide de son camp.</translation>
    </message>
    <message>
        <source>The word the celestial stands for.</source>
        <translation>Le mot que le céleste incarne.</translation>
    </message>
    <message>
        <source>The superior grants its choir attunement of your kind for free. Choosing one removes everything bought so far.</source>
        <translation>Le supérieur accorde gratuitement son accord de chœur de votre type. En choisir un retire tout ce qui a été acheté.</translation>
    </message>
    <message>
        <source>The power the mortal serves, by name; it may stay empty.</source>
        <translation>La puissance que sert le mortel, par son nom&#xa0;; le champ peut rester vide.</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <comment>a list of the resources</comment>
        <translation>Retiré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The new concept removed a resource; %1 brings it back.</source>
        <comment>%1 is the key of Undo, such as Ctrl+Z</comment>
        <translation>Le nouveau concept a retiré une ressource&#xa0;; %1 la rétablit.</translation>
    </message>
    <message numerus="yes">
        <source>The new concept removed %n resources; %1 brings them back.</source>
        <comment>%1 is the key of Undo, such as Ctrl+Z</comment>
        <translation>
            <numerusform>Le nouveau concept a retiré %n ressource&#xa0;; %1 la rétablit.</numerusform>
            <numerusform>Le nouveau concept a retiré %n ressources&#xa0;; %1 les rétablit.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::TDiscordsPage</name>
    <message>
        <source>Your Discords</source>
        <translation>Vos discordes</translation>
    </message>
    <message>
        <source>Discords</source>
        <translation>Discordes</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discorde</translation>
    </message>
    <message>
        <source>Specific.</source>
        <translation>Spécial.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>&amp;Buy Discord</source>
        <translation>A&amp;cheter</translation>
    </message>
    <message>
        <source>&amp;Remove Discord</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>A discord gives back 3 points per level, from 1 to 6.</source>
        <translation>Une discorde rend 3 points par niveau, du niveau 1 au niveau 6.</translation>
    </message>
    <message>
        <source>What the discord is about; each specification is a discord of its own, taken apart.</source>
        <translation>Ce que vise la discorde&#xa0;; chaque spécialité est une discorde à part, prise séparément.</translation>
    </message>
    <message>
        <source>The realm whose discords are listed.</source>
        <translation>Le domaine dont les discordes sont listées.</translation>
    </message>
    <message>
        <source>Takes the discord, or gives the one you hold the new level.</source>
        <translation>Prend la discorde, ou donne le nouveau niveau à celle que vous avez.</translation>
    </message>
</context>
<context>
    <name>halvane::TFileCommands</name>
    <message>
        <source>Load your character sheet...</source>
        <translation>Charger votre feuille de personnage...</translation>
    </message>
    <message>
        <source>Halvane characters (*.hcs)</source>
        <translation>Personnages Halvane (*.hcs)</translation>
    </message>
    <message>
        <source>Save you character sheet...</source>
        <translation>Enregistrer votre feuille de personnage...</translation>
    </message>
    <message>
        <source>You must choose a concept before saving the character.</source>
        <translation>Vous devez choisir un concept avant d&apos;enregistrer le personnage.</translation>
    </message>
    <message>
        <source>Your character has changes that are not saved yet. Do you want to save them first?</source>
        <translation>Votre personnage a des modifications non enregistrées. Voulez-vous d&apos;abord les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Some of what the file holds is unknown to this program or could not be read, and was left out or replaced:</source>
        <translation>Une partie du contenu du fichier est inconnue de ce programme ou n&apos;a pas pu être lue, et a été omise ou remplacée&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>entries of the file left out</comment>
        <translation>
            <numerusform>et %n autre copie</numerusform>
            <numerusform>et %n autres copies</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving the character will not keep them.</source>
        <translation>L&apos;enregistrement du personnage ne les conservera pas.</translation>
    </message>
    <message>
        <source>character</source>
        <comment>a file name for a character without a name</comment>
        <translation>personnage</translation>
    </message>
    <message>
        <source>Export the character sheet...</source>
        <translation>Exporter la feuille de personnage...</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>You must choose a concept before printing the character sheet.</source>
        <translation>Vous devez choisir un concept avant d&apos;imprimer la feuille de personnage.</translation>
    </message>
    <message>
        <source>File loaded sucessfully!</source>
        <translation>Fichier chargé avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>File saved sucessfully!</source>
        <translation>Fichier enregistré avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;</source>
        <comment>the file; a reason follows after a colon</comment>
        <translation>Impossible de charger «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot save the character to &quot;%1&quot;</source>
        <comment>the file; a reason follows after a colon</comment>
        <translation>Impossible d&apos;enregistrer le personnage dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot export the character sheet to &quot;%1&quot;</source>
        <comment>the file; a reason follows after a colon</comment>
        <translation>Impossible d&apos;exporter la feuille de personnage vers «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: it is %2, not a character file. Choose a character file (*.hcs).</source>
        <comment>&quot;Cannot load ...&quot; with its file, what the file is (&quot;a folder&quot;, &quot;a named pipe&quot;)</comment>
        <translation>%1&#xa0;: c&apos;est %2, pas un fichier de personnage. Choisissez un fichier de personnage (*.hcs).</translation>
    </message>
    <message>
        <source>%1: it is %2, not a file, and was left as it is. Choose another name.</source>
        <comment>&quot;Cannot save ...&quot; with its file, what is there (&quot;a folder&quot;, &quot;a named pipe&quot;)</comment>
        <translation>%1&#xa0;: c&apos;est %2, pas un fichier, et il a été laissé tel quel. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>%1: it is not a character file, or it was damaged. Choose another character file; if this one was edited by hand, mend it.

What was found: %2.</source>
        <comment>&quot;Cannot load ...&quot; with its file, what was found</comment>
        <translation>%1&#xa0;: ce n&apos;est pas un fichier de personnage, ou il a été endommagé. Choisissez un autre fichier de personnage&#xa0;; si celui-ci a été modifié à la main, corrigez-le.

Ce qui a été trouvé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: it is not a character file, or it was damaged at %2. Choose another character file; if this one was edited by hand, mend it there.

What was found: %3.</source>
        <comment>&quot;Cannot load ...&quot; with its file, where (line 3, column 7), what was found</comment>
        <translation>%1&#xa0;: ce n&apos;est pas un fichier de personnage, ou il a été endommagé à %2. Choisissez un autre fichier de personnage&#xa0;; si celui-ci a été modifié à la main, corrigez-le à cet endroit.

Ce qui a été trouvé&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1: you may not create files in the folder &quot;%2&quot;, so nothing was written. Choose another folder, such as your home folder.</source>
        <comment>&quot;Cannot save ...&quot; with its file, the folder</comment>
        <translation>%1&#xa0;: vous n&apos;avez pas le droit de créer des fichiers dans le dossier «&#xa0;%2&#xa0;», rien n&apos;a donc été écrit. Choisissez un autre dossier, par exemple votre dossier personnel.</translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; does not exist, so nothing was written. Choose a folder that exists.</source>
        <comment>&quot;Cannot save ...&quot; with its file, the folder</comment>
        <translation>%1&#xa0;: le dossier «&#xa0;%2&#xa0;» n&apos;existe pas, rien n&apos;a donc été écrit. Choisissez un dossier existant.</translation>
    </message>
    <message>
        <source>The character file &quot;%1&quot; no longer exists; it was removed from the recent characters.</source>
        <comment>the file</comment>
        <translation>Le fichier de personnage «&#xa0;%1&#xa0;» n&apos;existe plus&#xa0;; il a été retiré des personnages récents.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has changed since the character was loaded or last saved, perhaps in another window or by another program. Saving will overwrite those changes.

Overwrite it, or save the character under another name?</source>
        <comment>the file</comment>
        <translation>Le fichier «&#xa0;%1&#xa0;» a changé depuis que le personnage a été chargé ou enregistré, peut-être dans une autre fenêtre ou par un autre programme. L&apos;enregistrement écrasera ces modifications.

L&apos;écraser, ou enregistrer le personnage sous un autre nom&#xa0;?</translation>
    </message>
    <message>
        <source>Character sheet exported to %1.</source>
        <comment>the PDF file&apos;s name</comment>
        <translation>Feuille de personnage exportée vers %1.</translation>
    </message>
</context>
<context>
    <name>halvane::TForcesPage</name>
    <message>
        <source>Forces</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>%1 forces</source>
        <comment>a realm&apos;s name before it</comment>
        <translation>Forces %1</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Caractéristiques</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Points de vie</translation>
    </message>
    <message>
        <source>Base Body Hits</source>
        <translation>Corps (base)</translation>
    </message>
    <message>
        <source>Mind Hits</source>
        <translation>Esprit</translation>
    </message>
    <message>
        <source>Soul Hits</source>
        <translation>Âme</translation>
    </message>
    <message>
        <source>Body Hits</source>
        <translation>Corps</translation>
    </message>
    <message>
        <source>Forces: %1</source>
        <comment>the force points left</comment>
        <translation>Forces&#xa0;: %1</translation>
    </message>
    <message>
        <source>Characteristics: %1</source>
        <comment>the characteristic points left</comment>
        <translation>Caractéristiques&#xa0;: %1</translation>
    </message>
    <message>
        <source>Worked out from the forces and characteristics of its realm.</source>
        <translation>Calculé à partir des forces et des caractéristiques de son domaine.</translation>
    </message>
    <message>
        <source>The realm whose forces and characteristics you change.</source>
        <translation>Le domaine dont vous changez les forces et les caractéristiques.</translation>
    </message>
    <message>
        <source>Spread the concept&apos;s forces over the three realms; each force gives characteristic points in its realm and 4 resource points.</source>
        <translation>Répartissez les forces du concept entre les trois domaines&#xa0;; chaque force donne des points de caractéristique dans son domaine et 4 points de ressources.</translation>
    </message>
    <message>
        <source>Spread the realm&apos;s characteristic points over its two characteristics.</source>
        <translation>Répartissez les points de caractéristique du domaine entre ses deux caractéristiques.</translation>
    </message>
</context>
<context>
    <name>halvane::TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>E&amp;xporter en PDF...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Still to Do...</source>
        <translation>Reste à &amp;faire...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>New Ran&amp;dom Character...</source>
        <translation>Nouveau personnage &amp;aléatoire...</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vider le menu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Open P&amp;arty Folder...</source>
        <translation>Ouvrir un dossier de &amp;groupe...</translation>
    </message>
    <message>
        <source>Print &amp;Blank Sheet...</source>
        <translation>Imprimer une feuille &amp;vierge...</translation>
    </message>
    <message>
        <source>Pencil &amp;Values</source>
        <translation>Valeurs au cra&amp;yon</translation>
    </message>
    <message>
        <source>Print and Export PDF leave essence and hits as empty boxes beside their maximum</source>
        <translation>Imprimer et Exporter en PDF laissent l&apos;essence et les points de vie en cases vides à côté de leur maximum</translation>
    </message>
    <message>
        <source>C&amp;haracter</source>
        <translation>Personna&amp;ge</translation>
    </message>
    <message>
        <source>&amp;Portrait...</source>
        <translation>&amp;Portrait...</translation>
    </message>
    <message>
        <source>&amp;Remove Portrait</source>
        <translation>&amp;Retirer le portrait</translation>
    </message>
    <message>
        <source>&amp;Notes...</source>
        <translation>&amp;Notes...</translation>
    </message>
    <message>
        <source>&amp;Grant Experience...</source>
        <translation>Accorder de l&apos;&amp;expérience...</translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation>&amp;Journal...</translation>
    </message>
    <message>
        <source>Compare &amp;With...</source>
        <translation>Co&amp;mparer avec...</translation>
    </message>
    <message>
        <source>&amp;Fillable PDF</source>
        <translation>PDF à rem&amp;plir</translation>
    </message>
    <message>
        <source>Export PDF makes each value of the sheet a field that a PDF reader can change</source>
        <translation>Exporter en PDF fait de chaque valeur de la feuille un champ qu&apos;un lecteur PDF peut modifier</translation>
    </message>
</context>
<context>
    <name>halvane::TNotesWindow</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&amp;Backstory and notes of play, printed on the page after the sheet:</source>
        <translation>&amp;Histoire et notes de jeu, imprimées sur la page qui suit la feuille&#xa0;:</translation>
    </message>
</context>
<context>
    <name>halvane::TPartyWindow</name>
    <message numerus="yes">
        <source>to do (%n)</source>
        <comment>still-to-do items</comment>
        <translation>
            <numerusform>reste à faire (%n)</numerusform>
            <numerusform>reste à faire (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>breaks a rule (%n)</source>
        <comment>rules broken</comment>
        <translation>
            <numerusform>enfreint une règle (%n)</numerusform>
            <numerusform>enfreint des règles (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Party: %1 — Halvane Character Generator</source>
        <comment>the folder&apos;s name</comment>
        <translation>Groupe&#xa0;: %1 — Halvane Character Generator</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>any name, concept, superior or state</source>
        <translation>nom, concept, supérieur ou état</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>Points left</source>
        <comment>resource points not spent</comment>
        <translation>Points restants</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>when the file was written</comment>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Personnages</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s), %1 complete</source>
        <comment>the characters in the folder, how many are complete</comment>
        <translation>
            <numerusform>%n personnage ; complets&#xa0;: %1</numerusform>
            <numerusform>%n personnages ; complets&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Experience</source>
        <comment>granted points not spent yet</comment>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>Choose two characters (Ctrl+click) to see them side by side.</source>
        <translation>Choisissez deux personnages (Ctrl+clic) pour les voir côte à côte.</translation>
    </message>
    <message>
        <source>Cannot add a page to the party&apos;s printout.</source>
        <translation>Impossible d’ajouter une page à l’impression du groupe.</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <comment>the heading of a further page of the party&apos;s table</comment>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>E&amp;xport PDF...</source>
        <translation>E&amp;xporter en PDF...</translation>
    </message>
    <message>
        <source>A table of the characters chosen, then their sheets; every character shown when none is chosen.</source>
        <translation>Un tableau des personnages choisis, puis leurs feuilles&#xa0;; tous les personnages affichés si aucun n’est choisi.</translation>
    </message>
    <message>
        <source>Party: %1</source>
        <comment>the heading of a party&apos;s printout: the folder&apos;s name</comment>
        <translation>Groupe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Export the party...</source>
        <translation>Exporter le groupe...</translation>
    </message>
    <message>
        <source>The party&apos;s sheets were exported to %1.</source>
        <comment>the PDF file&apos;s name</comment>
        <translation>Les feuilles du groupe ont été exportées vers %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read: the table lists them, with no sheet.</source>
        <comment>files of the party left out of its printout</comment>
        <translation>
            <numerusform>%n fichier n’a pas pu être lu&#xa0;: le tableau le mentionne, sans feuille.</numerusform>
            <numerusform>%n fichiers n’ont pas pu être lus&#xa0;: le tableau les mentionne, sans feuille.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>halvane::TRecoveryCopy</name>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <comment>a file of the recovery copy, why not</comment>
        <translation>impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>halvane::TRecoveryOffer</name>
    <message>
        <source>A character without a name</source>
        <translation>Un personnage sans nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a character&apos;s name in quotes</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Le fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>A character you were working on was not saved. Restore it?</source>
        <translation>Un personnage sur lequel vous travailliez n&apos;a pas été enregistré. Le restaurer&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n characters you were working on were not saved. Restore the first one listed?</source>
        <extracomment>The recovery question at start. %n: the number of recovery copies (2 or more).</extracomment>
        <translation>
            <numerusform>%n personnage sur lequel vous travailliez n&apos;a pas été enregistré. Restaurer le premier de la liste&#xa0;?</numerusform>
            <numerusform>%n personnages sur lesquels vous travailliez n&apos;ont pas été enregistrés. Restaurer le premier de la liste&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>recovery copies not listed</comment>
        <translation>
            <numerusform>et %n autre copie</numerusform>
            <numerusform>et %n autres copies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Discard deletes all %n.</source>
        <extracomment>Explains the Discard answer of the recovery question. %n: the number of recovery copies.</extracomment>
        <translation>
            <numerusform>Abandonner supprime %n copie.</numerusform>
            <numerusform>Abandonner supprime les %n copies.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore brings back the first one listed, then asks about the others.</source>
        <translation>Restaurer rétablit le premier de la liste, puis demande ce qu&apos;il faut faire des autres.</translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be loaded: %2</source>
        <comment>the copy&apos;s file, why not</comment>
        <translation>La copie de secours «&#xa0;%1&#xa0;» ne peut pas être chargée&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, of unknown origin, as it was at %2.</source>
        <comment>the character&apos;s name, a date and time</comment>
        <translation>%1, d&apos;origine inconnue, tel qu&apos;il était le %2.</translation>
    </message>
    <message>
        <source>%1, never saved, as it was at %2.</source>
        <comment>the character&apos;s name, a date and time</comment>
        <translation>%1, jamais enregistré, tel qu&apos;il était le %2.</translation>
    </message>
    <message>
        <source>%1, from &quot;%2&quot;, as it was at %3.</source>
        <comment>the character&apos;s name, its file, a date and time</comment>
        <translation>%1, de «&#xa0;%2&#xa0;», tel qu&apos;il était le %3.</translation>
    </message>
    <message>
        <source>The file is newer than this copy: it was saved at %1.</source>
        <comment>a date and time</comment>
        <translation>Le fichier est plus récent que cette copie&#xa0;: il a été enregistré le %1.</translation>
    </message>
    <message>
        <source>These recovery copies cannot be loaded and were kept as they are, so that nothing is lost:

%1</source>
        <comment>the copies, one a line, each with why it cannot be loaded</comment>
        <translation>Ces copies de secours ne peuvent pas être chargées et ont été gardées telles quelles, pour que rien ne soit perdu&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>halvane::TSkillsPage</name>
    <message>
        <source>Your Skills</source>
        <translation>Vos compétences</translation>
    </message>
    <message>
        <source>Available Skills</source>
        <translation>Compétences disponibles</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Compétence</translation>
    </message>
    <message>
        <source>Specific.</source>
        <translation>Spécial.</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>Caractéristique</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>&amp;Buy Skill</source>
        <translation>A&amp;cheter</translation>
    </message>
    <message>
        <source>&amp;Remove Skill</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>A skill costs its level in points, at least 1.</source>
        <translation>Une compétence coûte son niveau en points, au moins 1.</translation>
    </message>
    <message>
        <source>What the skill is about; each specification is a skill of its own, bought apart.</source>
        <translation>Ce que vise la compétence&#xa0;; chaque spécialité est une compétence à part, achetée séparément.</translation>
    </message>
    <message>
        <source>Buys the skill, or gives the one you hold the new level.</source>
        <translation>Achète la compétence, ou donne le nouveau niveau à celle que vous avez.</translation>
    </message>
</context>
<context>
    <name>halvane::TSongsPage</name>
    <message>
        <source>Your Songs</source>
        <translation>Vos chants</translation>
    </message>
    <message>
        <source>Songs</source>
        <translation>Chants</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Chant</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>&amp;Buy Song</source>
        <translation>A&amp;cheter</translation>
    </message>
    <message>
        <source>&amp;Remove Song</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>A song costs its level in points, at least 1; mortals learn corporeal songs only.</source>
        <translation>Un chant coûte son niveau en points, au moins 1&#xa0;; les mortels n&apos;apprennent que des chants corporels.</translation>
    </message>
    <message>
        <source>The realm whose songs are listed.</source>
        <translation>Le domaine dont les chants sont listés.</translation>
    </message>
    <message>
        <source>Buys the song, or gives the one you hold the new level.</source>
        <translation>Achète le chant, ou donne le nouveau niveau à celui que vous avez.</translation>
    </message>
</context>
<context>
    <name>halvane::TTabStrip</name>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
</context>
<context>
    <name>halvane::TToDoStrip</name>
    <message>
        <source>Still to do</source>
        <translation>Reste à faire</translation>
    </message>
    <message>
        <source>The character is complete.</source>
        <translation>Le personnage est complet.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a step&apos;s name and what is still to do there</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Breaks a rule (%1): %2</source>
        <comment>how many rules the character breaks, the first of them</comment>
        <translation>Enfreint une règle (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Still to do (%1): %2</source>
        <comment>how many things are still to do, the first of them</comment>
        <translation>Reste à faire (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>The character is complete; %1.</source>
        <comment>what is left of the grants: 5 experience points to spend</comment>
        <translation>Le personnage est complet&#xa0;; %1.</translation>
    </message>
</context>
<context>
    <name>halvane::TVesselsPage</name>
    <message>
        <source>Your Vessels</source>
        <translation>Vos réceptacles</translation>
    </message>
    <message>
        <source>Your Servants</source>
        <translation>Vos serviteurs</translation>
    </message>
    <message>
        <source>Vessel/Servant</source>
        <translation>Réceptacle/serviteur</translation>
    </message>
    <message>
        <source>Vessel</source>
        <translation>Réceptacle</translation>
    </message>
    <message>
        <source>Servant</source>
        <translation>Serviteur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Charisma lvl.</source>
        <translation>Charisme</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Role lvl.</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Buy Vessel/Servant</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Remove Vessel/Servant</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Whether you buy a vessel or a servant.</source>
        <translation>Si vous achetez un réceptacle ou un serviteur.</translation>
    </message>
    <message>
        <source>The vessel or servant&apos;s name; the same name changes the one you hold.</source>
        <translation>Le nom du réceptacle ou du serviteur&#xa0;; le même nom modifie celui que vous possédez.</translation>
    </message>
    <message>
        <source>A vessel costs 3 points a level; a servant costs its level times its class, halved and rounded up. At least 1.</source>
        <translation>Un réceptacle coûte 3 points par niveau&#xa0;; un serviteur coûte son niveau fois sa classe, divisé par deux et arrondi au-dessus. Au moins 1.</translation>
    </message>
    <message>
        <source>Charisma costs 2 points a level, from -2 to 3.</source>
        <translation>Le charisme coûte 2 points par niveau, de -2 à 3.</translation>
    </message>
    <message>
        <source>The role&apos;s level, 0 or more; the role costs its level times its status, halved.</source>
        <translation>Le niveau du rôle, 0 ou plus&#xa0;; le rôle coûte son niveau fois son statut, divisé par deux.</translation>
    </message>
    <message>
        <source>The status in the role, not above the role&apos;s level.</source>
        <translation>Le statut dans le rôle, pas au-dessus du niveau du rôle.</translation>
    </message>
    <message>
        <source>The servant&apos;s class: the higher, the more each level costs.</source>
        <translation>La classe du serviteur&#xa0;: plus elle est haute, plus chaque niveau coûte.</translation>
    </message>
</context>
<context>
    <name>halvane::TWizardPage</name>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
</context>
<context>
    <name>halvane::TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Halvane</source>
        <translation>À propos de Halvane</translation>
    </message>
    <message>
        <source>The game&apos;s logo: the word HALVANE</source>
        <translation>Le logo du jeu&#xa0;: le mot HALVANE</translation>
    </message>
    <message>
        <source>Halvane is a registered trademark of its publisher.</source>
        <translation>Halvane est une marque déposée de son éditeur.</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>À propos de ce programme</translation>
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
        <translation>Ce générateur de personnages a été écrit pendant que
son auteur menait une partie de Halvane entre amis.
Il est offert à toute la communauté des joueurs de
Halvane, qui ont peu de bons outils à eux.
À l&apos;époque, son auteur ne connaissait aucun autre
programme libre* ayant le même but.
Suggestions, remarques et offres sont bienvenues
sur le site de l&apos;auteur&#xa0;: https://halvane.example.org/
Merci de l&apos;utiliser.

Bonne partie&#xa0;!</translation>
    </message>
    <message>
        <source>(*) - After this program was finished, its author came upon another, very complete
character creator for the game, distributed as trial software.</source>
        <comment>keep the lines as short: the box does not wrap them</comment>
        <translation>(*) - Ce programme achevé, son auteur a découvert un autre créateur de personnages
pour ce jeu, très complet, distribué en version d&apos;essai.</translation>
    </message>
</context>
<context>
    <name>halvane::TfrmCharacterCreation</name>
    <message>
        <source>Unsaved work has no recovery copy: save it.</source>
        <translation>Le travail non enregistré n&apos;a pas de copie de secours&#xa0;: enregistrez-le.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>%1 names the step, such as Buy Skill</comment>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>%1 names the step, such as Buy Skill</comment>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Halvane Character Generator[*]</source>
        <comment>[*] is where the mark of unsaved changes goes</comment>
        <translation>Générateur de personnages Halvane[*]</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Halvane Character Generator (breaks a rule)[*]</source>
        <comment>[*] is where the mark of unsaved changes goes</comment>
        <translation>Générateur de personnages Halvane (enfreint une règle)[*]</translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: %1</source>
        <comment>why not</comment>
        <translation>La copie de secours ne peut pas être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Resources: %1</source>
        <comment>the resource points left</comment>
        <translation>Ressources&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1[*] — Halvane Character Generator (breaks a rule)</source>
        <comment>%1 is the character file&apos;s name; [*] is where the mark of unsaved changes goes</comment>
        <translation>%1[*] — Générateur de personnages Halvane (enfreint une règle)</translation>
    </message>
    <message>
        <source>%1[*] — Halvane Character Generator</source>
        <comment>%1 is the character file&apos;s name; [*] is where the mark of unsaved changes goes</comment>
        <translation>%1[*] — Générateur de personnages Halvane</translation>
    </message>
    <message>
        <source>Open a party folder...</source>
        <translation>Ouvrir un dossier de groupe...</translation>
    </message>
    <message>
        <source>Choose a Portrait</source>
        <translation>Choisir un portrait</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp);;All files (*)</source>
        <translation>Images (*.jpg *.jpeg *.png *.bmp *.gif *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Compare with a character file...</source>
        <translation>Comparer avec un fichier de personnage...</translation>
    </message>
    <message>
        <source>Halvane characters (*.hcs)</source>
        <translation>Personnages Halvane (*.hcs)</translation>
    </message>
    <message>
        <source>This window</source>
        <comment>the character being edited, beside a file</comment>
        <translation>Cette fenêtre</translation>
    </message>
</context>
<context>
    <name>halvane::TfrmCharacterSheet</name>
    <message numerus="yes">
        <source>+%n more</source>
        <comment>entries left out of a memo</comment>
        <translation>
            <numerusform>+%n autre</numerusform>
            <numerusform>+%n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Halvane Character Sheet</source>
        <translation>Feuille de personnage Halvane</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Superior:</source>
        <translation>Supérieur&#xa0;:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Word:</source>
        <translation>Mot&#xa0;:</translation>
    </message>
    <message>
        <source>Attunements &amp; Distinctions</source>
        <translation>Accords et distinctions</translation>
    </message>
    <message>
        <source>Discords</source>
        <translation>Discordes</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être lancée.</translation>
    </message>
    <message>
        <source>Cannot make the PDF of the character sheet.</source>
        <translation>Impossible de créer le PDF de la feuille de personnage.</translation>
    </message>
    <message>
        <source>Halvane character</source>
        <translation>Personnage Halvane</translation>
    </message>
    <message>
        <source>Cannot finish the PDF of the character sheet.</source>
        <translation>Impossible de terminer le PDF de la feuille de personnage.</translation>
    </message>
    <message>
        <source>Halvane character sheet</source>
        <translation>Feuille de personnage Halvane</translation>
    </message>
    <message>
        <source>A roster needs at least one character.</source>
        <translation>Une liste de personnages doit en contenir au moins un.</translation>
    </message>
    <message>
        <source>Cannot make the PDF of the roster.</source>
        <translation>Impossible de créer le PDF de la liste de personnages.</translation>
    </message>
    <message>
        <source>Halvane roster</source>
        <translation>Liste de personnages Halvane</translation>
    </message>
    <message>
        <source>Cannot add a page to the PDF of the roster.</source>
        <translation>Impossible d&apos;ajouter une page au PDF de la liste de personnages.</translation>
    </message>
    <message>
        <source>Cannot finish the PDF of the roster.</source>
        <translation>Impossible de terminer le PDF de la liste de personnages.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language tag of this translation, as a PDF names the language of its text (de, fr, pt-BR)</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>the heading of the page of notes of a character without a name</comment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <comment>the heading of a page of notes after the first: the name</comment>
        <translation>%1 (suite)</translation>
    </message>
    <message>
        <source>continued on the next page</source>
        <translation>suite à la page suivante</translation>
    </message>
    <message>
        <source>Cannot add a page for the notes.</source>
        <translation>Impossible d&apos;ajouter une page pour les notes.</translation>
    </message>
    <message>
        <source>Essence</source>
        <translation>Essence</translation>
    </message>
    <message>
        <source>Body Hits</source>
        <translation>Points de vie du corps</translation>
    </message>
    <message>
        <source>Mind Hits</source>
        <translation>Points de vie de l&apos;esprit</translation>
    </message>
    <message>
        <source>Soul Hits</source>
        <translation>Points de vie de l&apos;âme</translation>
    </message>
    <message>
        <source>Blank Halvane character sheet</source>
        <translation>Feuille de personnage Halvane vierge</translation>
    </message>
</context>
<context>
    <name>hcstool</name>
    <message>
        <source>hcstool: the sheet leaves out what %1 holds that is unknown to this program or could not be read:</source>
        <extracomment>Followed by a list, one entry per line. %1: the character file&apos;s path.</extracomment>
        <translation>hcstool&#xa0;: la feuille omet ce que %1 contient d&apos;inconnu de ce programme ou d&apos;illisible&#xa0;:</translation>
    </message>
    <message>
        <source>complete</source>
        <translation>complet</translation>
    </message>
    <message>
        <source>still to do (%1)</source>
        <extracomment>In check&apos;s output after a file name. %1: the number of items.</extracomment>
        <translation>reste à faire (%1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a step and what it still lacks</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 takes a whole number, not &quot;%2&quot;</source>
        <extracomment>A refused option. %1: the option (--seed); %2: what was given.</extracomment>
        <translation>%1 attend un nombre entier, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>unknown %1 &quot;%2&quot; (one of: %3)</source>
        <comment>an option&apos;s name without its dashes, the value given, the values known</comment>
        <translation>%1 «&#xa0;%2&#xa0;» inconnu (valeurs possibles&#xa0;: %3)</translation>
    </message>
    <message>
        <source>random takes one OUT, not &quot;%1&quot; too</source>
        <extracomment>A refused command line; OUT is the argument&apos;s name in the help. %1: the extra argument.</extracomment>
        <translation>random attend un seul OUT, pas aussi «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>this hcstool was built without the sheet&apos;s painter: no --pdf</source>
        <translation>ce hcstool a été construit sans le dessin de la feuille&#xa0;: pas de --pdf</translation>
    </message>
    <message>
        <source>%1 takes a value</source>
        <extracomment>A refused option. %1: the option, e.g. --seed.</extracomment>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>--count takes 1 to %1</source>
        <extracomment>A refused option. %1: the largest count.</extracomment>
        <translation>--count attend une valeur de 1 à %1</translation>
    </message>
    <message>
        <source>--roster takes a file name</source>
        <translation>--roster attend un nom de fichier</translation>
    </message>
    <message>
        <source>this hcstool was built without the sheet&apos;s painter: no --roster</source>
        <translation>ce hcstool a été construit sans le dessin de la feuille&#xa0;: pas de --roster</translation>
    </message>
    <message>
        <source>unknown option %1 for random</source>
        <extracomment>A refused option. %1: the option given.</extracomment>
        <translation>option %1 inconnue pour random</translation>
    </message>
    <message>
        <source>random takes OUT, the file (or with --count the folder) to write</source>
        <translation>random attend OUT, le fichier (ou avec --count le dossier) à écrire</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <extracomment>A whole message. %1: a folder&apos;s path; %2: the system&apos;s reason.</extracomment>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier de ce nom est déjà là</translation>
    </message>
    <message>
        <source>seed %1: %2 (%3, %4)</source>
        <comment>a seed, the file written, the character&apos;s name and concept</comment>
        <translation>graine %1&#xa0;: %2 (%3, %4)</translation>
    </message>
    <message>
        <source>roster: %1</source>
        <extracomment>Prefix of an error about the roster PDF. %1: the message.</extracomment>
        <translation>liste&#xa0;: %1</translation>
    </message>
    <message>
        <source>print the character in FILE as one JSON object</source>
        <translation>affiche le personnage de FILE en un objet JSON</translation>
    </message>
    <message>
        <source>load IN and save it to OUT</source>
        <translation>charge IN et l&apos;enregistre dans OUT</translation>
    </message>
    <message>
        <source>paint IN&apos;s character sheet into OUT.pdf</source>
        <translation>dessine la feuille de personnage de IN dans OUT.pdf</translation>
    </message>
    <message>
        <source>tell whether each FILE is complete, or what it lacks</source>
        <translation>indique si chaque FILE est complet, ou ce qui lui manque</translation>
    </message>
    <message>
        <source>make a random character into the file OUT (with --count, K of them into the folder OUT)</source>
        <translation>crée un personnage aléatoire dans le fichier OUT (avec --count, K personnages dans le dossier OUT)</translation>
    </message>
    <message>
        <source>hcstool: %1</source>
        <extracomment>Prefix of every error of the command-line tool; hcstool is its name. %1: the message.</extracomment>
        <translation>hcstool&#xa0;: %1</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>usage&#xa0;:</translation>
    </message>
    <message>
        <source>Usage: hcstool COMMAND ARGUMENTS...
Check and convert Halvane character files (*.hcs) without the window.

Commands:
</source>
        <translation>Usage : hcstool COMMANDE ARGUMENTS...
Vérifie et convertit les fichiers de personnage Halvane (*.hcs) sans la fenêtre.

Commandes :
</translation>
    </message>
    <message>
        <source>hcstool (Halvane Character Sheet) %1</source>
        <extracomment>The answer to --version. %1: the version number.</extracomment>
        <translation>hcstool (Halvane Character Sheet), version %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande donnée</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <extracomment>A refused command line. %1: a command or option.</extracomment>
        <translation>%1 n&apos;attend aucun argument</translation>
    </message>
    <message>
        <source>hcstool: cannot write the output</source>
        <translation>hcstool&#xa0;: impossible d&apos;écrire la sortie</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <comment>a command and its arguments</comment>
        <translation>%1 attend %2</translation>
    </message>
    <message>
        <source>unknown option %1 (a file of that name: ./%1)</source>
        <extracomment>A refused option that is also a file&apos;s name; ./%1 is how to name the file. %1: what was given.</extracomment>
        <translation>option %1 inconnue (pour un fichier de ce nom&#xa0;: ./%1)</translation>
    </message>
    <message>
        <source>check takes FILE... [--json]</source>
        <translation>check attend FILE... [--json]</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <extracomment>A refused option. %1: what was given.</extracomment>
        <translation>option %1 inconnue</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <extracomment>A refused command. %1: what was given.</extracomment>
        <translation>commande %1 inconnue</translation>
    </message>
    <message>
        <source>breaks a rule (%1), still to do (%2)</source>
        <extracomment>In check&apos;s output after a file name. %1 and %2: numbers of items.</extracomment>
        <translation>enfreint une règle (%1), reste à faire (%2)</translation>
    </message>
    <message>
        <source>%1, breaks a rule: %2</source>
        <comment>a step and the rule broken there</comment>
        <translation>%1, règle enfreinte&#xa0;: %2</translation>
    </message>
    <message>
        <source>--seed %1 with --count %2 passes the last seed, %3</source>
        <extracomment>A refused option. %1: the first seed; %2: the count; %3: the largest seed.</extracomment>
        <translation>--seed %1 avec --count %2 dépasse la dernière graine, %3</translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: a file of that name is already there, and the sheet of a random character never replaces one; nothing was written.</source>
        <extracomment>A whole message. %1: the PDF file&apos;s path.</extracomment>
        <translation>Impossible d&apos;écrire le fichier PDF «&#xa0;%1&#xa0;»&#xa0;: un fichier de ce nom s&apos;y trouve déjà, et la feuille d&apos;un personnage aléatoire n&apos;en remplace jamais&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>it is the folder the characters are written to</source>
        <translation>c&apos;est le dossier dans lequel les personnages sont écrits</translation>
    </message>
    <message>
        <source>it is the file the character is written to</source>
        <translation>c&apos;est le fichier dans lequel le personnage est écrit</translation>
    </message>
    <message>
        <source>it is the file the character&apos;s sheet is written to</source>
        <translation>c&apos;est le fichier dans lequel la feuille du personnage est écrite</translation>
    </message>
    <message>
        <source>hcstool: stopped by a signal; characters written: %1 of %2, each on its line of the output</source>
        <extracomment>%1 and %2: numbers of characters.</extracomment>
        <translation>hcstool&#xa0;: arrêté par un signal&#xa0;; personnages écrits&#xa0;: %1 sur %2, chacun sur sa ligne de la sortie</translation>
    </message>
    <message>
        <source>hcstool: the roster %1 was not written</source>
        <extracomment>%1: the roster PDF&apos;s path.</extracomment>
        <translation>hcstool&#xa0;: la liste de personnages %1 n&apos;a pas été écrite</translation>
    </message>
    <message>
        <source>Options of random (it prints the seed of each character it makes):</source>
        <translation>Options de random (il affiche la graine de chaque personnage qu&apos;il crée)&#xa0;:</translation>
    </message>
    <message>
        <source>one of the nine concepts (&quot;Soldier of God&quot;...); else any</source>
        <translation>l&apos;un des neuf concepts («&#xa0;Soldier of God&#xa0;»...)&#xa0;; sinon au hasard</translation>
    </message>
    <message>
        <source>the celestial kind, where the concept has one</source>
        <translation>le type céleste, si le concept en a un</translation>
    </message>
    <message>
        <source>the superior, where the concept serves one</source>
        <translation>le supérieur, si le concept en sert un</translation>
    </message>
    <message>
        <source>the character&apos;s name; else one made up for its side</source>
        <translation>le nom du personnage&#xa0;; sinon un nom inventé pour son camp</translation>
    </message>
    <message>
        <source>the first seed (0 to 18446744073709551615); else drawn</source>
        <translation>la première graine (0 à 18446744073709551615)&#xa0;; sinon tirée</translation>
    </message>
    <message>
        <source>K characters (1 to 10000), seeds N to N+K-1, into the
folder OUT, each file named after its character</source>
        <translation>K personnages (1 à 10000), graines N à N+K-1, dans le
dossier OUT, chaque fichier nommé d&apos;après son personnage</translation>
    </message>
    <message>
        <source>also paint each character&apos;s sheet, next to its file</source>
        <translation>dessine aussi la feuille de chaque personnage, à côté de son fichier</translation>
    </message>
    <message>
        <source>every character&apos;s sheet in one PDF, one to a page</source>
        <translation>les feuilles de tous les personnages dans un PDF, une par page</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>affiche cette aide et quitte</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>affiche la version et quitte</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 a file could not be loaded or saved, or a saved one
may not be safe on disk yet (the reason is on stderr), 2 wrong usage.
check, roster: 0 every character is complete, 1 one lacks something or
breaks a rule, 2 a file cannot be read (the reason is on stderr) or wrong
usage.</source>
        <translation>Code de sortie&#xa0;: 0 terminé, 1 un fichier n&apos;a pas pu être chargé ou enregistré,
ou un fichier enregistré n&apos;est peut-être pas encore en sécurité sur le disque
(la raison est sur stderr), 2 mauvaise utilisation.
check, roster&#xa0;: 0 chaque personnage est complet, 1 il manque quelque chose
à l&apos;un ou il enfreint une règle, 2 un fichier ne peut pas être lu (la raison
est sur stderr) ou mauvaise utilisation.</translation>
    </message>
    <message>
        <source>to do (%1)</source>
        <comment>the number of still-to-do items</comment>
        <translation>reste à faire (%1)</translation>
    </message>
    <message>
        <source>breaks a rule (%1)</source>
        <comment>the number of rules broken</comment>
        <translation>enfreint une règle (%1)</translation>
    </message>
    <message>
        <source>File</source>
        <comment>a column of the party roster</comment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>a column of the party roster</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Concept</source>
        <comment>a column of the party roster</comment>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>a column of the party roster</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Superior</source>
        <comment>a column of the party roster</comment>
        <translation>Supérieur</translation>
    </message>
    <message>
        <source>Forces</source>
        <comment>a column of the party roster: corporeal/ethereal/celestial</comment>
        <translation>Forces</translation>
    </message>
    <message>
        <source>Points left</source>
        <comment>a column of the party roster: resource points not spent</comment>
        <translation>Points restants</translation>
    </message>
    <message>
        <source>State</source>
        <comment>a column of the party roster</comment>
        <translation>État</translation>
    </message>
    <message>
        <source>Saved</source>
        <comment>a column of the party roster: when the file was written</comment>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>list the characters in the folder DIR, one row each</source>
        <translation>lister les personnages du dossier DIR, une ligne chacun</translation>
    </message>
    <message>
        <source>roster takes --json or --csv, not both</source>
        <translation>roster prend --json ou --csv, pas les deux</translation>
    </message>
    <message>
        <source>hcstool: the sheet&apos;s painter %1 could not be started: %2</source>
        <comment>the painting helper program, why not</comment>
        <translation>hcstool&#xa0;: le programme de dessin de la feuille %1 n&apos;a pas pu être lancé&#xa0;: %2</translation>
    </message>
    <message>
        <source>paint a blank character sheet into OUT.pdf</source>
        <translation>dessine une feuille de personnage vierge dans OUT.pdf</translation>
    </message>
    <message>
        <source>Options of blank:</source>
        <translation>Options de blank&#xa0;:</translation>
    </message>
    <message>
        <source>the language of the sheet&apos;s captions (en, de, fr); by default the user&apos;s</source>
        <translation>la langue des libellés de la feuille (en, de, fr)&#xa0;; par défaut celle de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>--language takes a language, as de or fr</source>
        <translation>--language attend une langue, comme de ou fr</translation>
    </message>
    <message>
        <source>Options of pdf:</source>
        <translation>Options de pdf&#xa0;:</translation>
    </message>
    <message>
        <source>leave essence and hits as empty boxes beside their maximum, for a pencil</source>
        <translation>laisse l&apos;essence et les points de vie en cases vides à côté de leur maximum, pour un crayon</translation>
    </message>
    <message>
        <source>Cannot paint a blank sheet in the language &quot;%1&quot;: there is no translation for it.</source>
        <extracomment>A whole message. %1: the language code given (de, fr).</extracomment>
        <translation>Impossible de dessiner une feuille vierge dans la langue «&#xa0;%1&#xa0;»&#xa0;: il n&apos;y en a pas de traduction.</translation>
    </message>
    <message>
        <source>tell what differs between the characters of A and B</source>
        <translation>dire en quoi les personnages de A et de B diffèrent</translation>
    </message>
    <message>
        <source>diff takes A B [--json]</source>
        <translation>diff prend A B [--json]</translation>
    </message>
    <message>
        <source>grant N experience points to the character of each FILE</source>
        <translation>accorder N points d&apos;expérience au personnage de chaque FICHIER</translation>
    </message>
    <message>
        <source>--points takes a whole number, not &quot;%1&quot;</source>
        <extracomment>A refused option. %1: what was given.</extracomment>
        <translation>--points prend un nombre entier, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>No character was granted anything: every file must be read first.</source>
        <translation>Rien n&apos;a été accordé&#xa0;: chaque fichier doit d&apos;abord être lu.</translation>
    </message>
    <message>
        <source>%1: cannot be replaced (%2); no character was granted anything.</source>
        <extracomment>%1: a file; %2: the system&apos;s reason.</extracomment>
        <translation>%1&#xa0;: ne peut pas être remplacé (%2)&#xa0;; rien n&apos;a été accordé.</translation>
    </message>
    <message>
        <source>%1: not granted</source>
        <extracomment>%1: a file.</extracomment>
        <translation>%1&#xa0;: rien accordé</translation>
    </message>
    <message>
        <source>%1: granted %2 points, %3 left to spend</source>
        <extracomment>In grant&apos;s output. %1: a file; %2: the points granted; %3: the resource points now left to spend.</extracomment>
        <translation>%1&#xa0;: %2 points accordés, %3 restent à dépenser</translation>
    </message>
    <message>
        <source>grant takes --points N [--note TEXT] [--date YYYY-MM-DD] FILE...</source>
        <translation>grant prend --points N [--note TEXTE] [--date AAAA-MM-JJ] FICHIER...</translation>
    </message>
    <message>
        <source>grant: 0 every character got the grant, 1 one did not, 2 a file cannot be
read or wrong usage. diff: 0 the same, 1 they differ, 2 a file cannot be read.</source>
        <translation>grant&#xa0;: 0 chaque personnage a reçu l&apos;attribution, 1 l&apos;un ne l&apos;a pas reçue, 2 un
fichier est illisible ou usage incorrect. diff&#xa0;: 0 identiques, 1 différents,
2 un fichier est illisible.</translation>
    </message>
    <message>
        <source>Experience</source>
        <comment>a column of the party roster: granted points not spent yet</comment>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>make each value of the sheet a form field that a PDF reader can change</source>
        <translation>fait de chaque valeur de la feuille un champ de formulaire qu&apos;un lecteur PDF peut modifier</translation>
    </message>
    <message>
        <source>write IN&apos;s character as a JSON document to OUT, or to stdout</source>
        <translation>écrit le personnage de IN en document JSON dans OUT, ou sur stdout</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: not in the JSON document, as a load leaves it out: %2</source>
        <extracomment>A warning of hcstool export, one line for each thing. %1: the file; %2: what the load left out of the character, such as skill &quot;Jugling&quot;.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: absent du document JSON, car le chargement l&apos;omet&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <extracomment>An error of hcstool export. %1: the file named for the JSON document; %2: why.</extracomment>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>export needs the form to write: --json</source>
        <translation>export demande la forme à écrire&#xa0;: --json</translation>
    </message>
    <message>
        <source>save the character of the JSON document IN.json to OUT, checked as a load checks</source>
        <translation>enregistre dans OUT le personnage du document JSON IN.json, vérifié comme au chargement</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>An error of hcstool import. %1: the JSON file; %2: why.</extracomment>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot import &quot;%1&quot;, at %2: %3.</source>
        <extracomment>An error of hcstool import. %1: the JSON file; %2: where in it, a JSON path such as $.resources.skills[2].level; %3: what is wrong there.</extracomment>
        <translation>Impossible d&apos;importer «&#xa0;%1&#xa0;», en %2&#xa0;: %3.</translation>
    </message>
</context>
</TS>
