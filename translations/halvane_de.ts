<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CharacterFiles</name>
    <message>
        <source>character data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: the data could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save a character file: no file was named; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 had another name (a hard link), which still holds the character as it was before this save: saving writes a new file under this name only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 had %2 other names (hard links), which still hold the character as it was before this save: saving writes a new file under this name only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1, but %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load a character file: no file was named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1: it is larger than %2 MiB, far beyond any character; it was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1: the data could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1: it is larger than %2 MiB, far beyond any character; it was not parsed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load %1, %2: %3.</source>
        <comment>the file, where in it (line 3, column 7), what is wrong</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it declares the encoding &quot;%1&quot;, which this program does not know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not well-formed XML: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character reference %1 names no character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character reference %1 stands for a NUL character, which XML does not allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entity %1 is not declared; a character file knows only &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; and character references</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an &quot;&amp;&quot; starts no reference; the character itself is written &quot;&amp;amp;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a second element &lt;%1&gt; follows the root element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text stands outside the root element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the XML declaration is not at the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>element &lt;%1&gt; has the attribute &quot;%2&quot; twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a &quot;&lt;&quot; starts nothing XML knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the XML declaration or a processing instruction is malformed or not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a comment is malformed or not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a CDATA section is malformed or not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document type declaration is malformed or not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text between the tags is malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a start tag is cut off or malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an attribute is cut off or malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an end tag is cut off or malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends before every element is closed; it may be cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an end tag does not match the element it closes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read as XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a NUL byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 times)</source>
        <comment>something left out, how often</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text that is not valid %1 was replaced by &quot;�&quot; at %2</source>
        <comment>an encoding&apos;s name, where in the file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text that is not valid %1 was replaced by &quot;�&quot; in %2 places, the first at %3</source>
        <comment>an encoding&apos;s name, how many places, where in the file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character that XML does not allow was replaced by &quot;�&quot; at %1</source>
        <comment>where in the file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characters that XML does not allow were replaced by &quot;�&quot; in %1 places, the first at %2</source>
        <comment>how many places, where in the file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: %2; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character has no concept yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character&apos;s concept is row %1, which is not a concept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a celestial character needs its celestial kind before it can be saved; choose one on the Concept step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a mortal character needs its vessel, and this one has none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the character&apos;s celestial kind is row %1, which is not a celestial kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the servant &quot;%1&quot; has class row %2, which is not a servant class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the artifact &quot;%1&quot; has reliquary type %2, which is not 0, 1 or 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1: its file would be %2, larger than the %3 MiB a character file may hold: %4; nothing was written.</source>
        <comment>the file, its size, the largest size, what makes it large</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>element %1 (absent): %2</source>
        <comment>an element&apos;s path, what is wrong</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>element %1: %2</source>
        <comment>an element&apos;s path, what is wrong</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is outside the 32-bit range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>attribute &quot;%1&quot; holds %2, which is not a decimal integer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the root element is &lt;%1&gt;, not &lt;%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps no recovery copy of unsaved work and offers none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates player characters for the Halvane role-playing game, saves them as character files (*.hcs) and prints their character sheets.</source>
        <translation>Erstellt Spielercharaktere für das Rollenspiel Halvane, speichert sie als Charakterdateien (*.hcs) und druckt ihre Charakterbögen.</translation>
    </message>
    <message>
        <source>A character file to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: HalvaneCharacterSheet [options] [FILE]
Try &apos;HalvaneCharacterSheet --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one character file can be opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConceptDescriptions</name>
    <message>
        <source>Soldiers in the war are supernaturally-enhanced humans. They may look and act like ordinary mortals, but they&apos;ve been deeply touched by the Symphony and are aware of realities beyond the world they knew before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angels are the celestial beings that work on the side of good.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demons are the celestial beings that work on the side of evil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outcasts are angels who have lost the favor of their Archangel after too many failed missions. They are not truly Fallen; they have not become demons. But their light no longer shines as brightly as once it did.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A renegades are demons that have rebelled themselves against their Superiors. They all go to earth as fugitives of the hellish hordes, staying there doing whatever their sick minds pleases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remnants are what survives of angels and demons whose Celestial Forces are lost in battle. A being who had a physical vessel will manifest on Earth to live out the rest of his mundane life, cut off from the brillance of Heaven or the comforting darkness of Hell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undeads are humans that sold their souls to evil, the illusion of immortality ranks high on the list of things they want in return. Many Soldiers Of Hell, sooner or later ask to become unaging, powerful undead. The demons are happy to comply. There&apos;s a catch, of course.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mundane is the term used by celestials and their servants when refering to the unenlightened mass of humanity - good, evil or confused.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfFiles</name>
    <message>
        <source>Cannot write a PDF file: no file was named; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is the character file the sheet is made from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be read to make sure it holds no character (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a character, and a PDF never replaces a character file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote PDF file &quot;%1&quot;, but %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write PDF file &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeFiles</name>
    <message>
        <source>cannot write the temporary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a regular file, so it was not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the file&apos;s status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the symbolic link: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot follow the symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock the temporary file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the temporary file %1 left by an earlier save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another save of this file is running right now; try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the temporary file %1 is in the way: another save of this file is running, or one was stopped part way, and this disk cannot lock files to tell which; if no save is running, remove that file and save again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot remove the temporary file %1 left by an earlier save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: other programs keep taking its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot list the extended attributes of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the extended attribute %1 of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the access list (ACL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the extended attribute %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot give the new file %1 of the old one (%2), so it was not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot take %1 the folder gives new files off the new file (%2), so it was not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the default access list of the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot give the new file the permissions of the old one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot give the new file its permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot prepare the file for reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB, far beyond any character; it was not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name ends in a slash, so it names a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you may not write to this file (%1), so it was not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot learn whether the file may be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot flush the temporary file to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is mounted in place or in use by the system (%1), so it cannot be replaced; save under another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk (%1), so it may not be safe on disk yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServantClasses</name>
    <message>
        <source>Zombi, Ordinary Animal - 4 Forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reliever, Imp, Gremlin - 4 Forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above but as familiar, Human - 4 Forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human, Vampire - 5 forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soldier, Undead - 6 forces, Human w/ extra points - 5 Forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experienced Soldier or Undead - 7 Forces</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetContent</name>
    <message>
        <source>, lvl %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Song of %2</source>
        <comment>a realm and a song, both the game&apos;s names</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vessel: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, cha %1, role %2, status %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artifact: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talisman: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relic: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 Song of %2)</source>
        <comment>a relic&apos;s song: its realm and name</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Concept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forces and Characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attunements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vessels and Servants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discords</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCreationRules</name>
    <message>
        <source>%1 Song of %2</source>
        <comment>a realm and a song, both the game&apos;s names</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2) - Lvl: %3</source>
        <comment>a skill or discord, its specification, its level</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Lvl: %2</source>
        <comment>a skill or discord and its level</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose a character concept!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose a character concept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose a character celestial kind!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose a celestial kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose a superior!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose a superior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You didn&apos;t spend all your force points. Do you want to proceed anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>spend %n force point(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>points left and their realm: 3 Corporeal</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You didn&apos;t spend all your characteristics points. Do you want to proceed anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spend the characteristic points left: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n force point(s) over budget: lower a force</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characteristic point(s) over budget in %1: lower a characteristic</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>leave Forces and Characteristics to settle the resource points</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>spend %n resource point(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n resource point(s) over budget: remove something or take a discord</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>You already have this choir attunement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have this servitor attunement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot remove this attunement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The song level must be greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The skill level must be greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must detail a specification for this skill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must take at least 1 level on each vessel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot take more than 3 and less than -2 points on charisma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot take a role level lesser than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot take a status greater than your role level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your character has no body to alter: its file holds no vessel for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose a servant class!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must take at least 1 level on each servant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Lvl: %2 / Cha: %3 / Role: %4 / Status: %5</source>
        <comment>a vessel: its name, level, charisma, role level and status</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Lvl: %2 / Cls: %3</source>
        <comment>a servant: its name, level and class</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Servant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Servant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alter Vessel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Vessel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Vessel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must take at least 1 level on an artifact.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose a skill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose a song.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 Artifact) - Lvl: %3</source>
        <comment>an artifact: its name, realm and level</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The discord level must be greater than 0 and lesser than 6 (included).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must detail a specification for this discord.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPdfPictureStandIns</name>
    <message>
        <source>Cannot make the PDF of the character sheet: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRandomCharacter</name>
    <message>
        <source>there is no concept %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 has no celestial kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 serves no superior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 cannot have the superior %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 cannot have the kind %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStandardDialogs</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane Character Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 (%3) of %4</source>
        <comment>name, concept (kind) of superior</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 (%3)</source>
        <comment>name, concept (kind)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <comment>name, concept of superior</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>name, concept</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Random Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <comment>any concept</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concept:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUndoStep</name>
    <message>
        <source>Remove Artifact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Artifact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Choir Attunement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Servitor Attunement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Attunement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Concept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Superior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Superior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settle Resource Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Random Character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TArtifactsPage</name>
    <message>
        <source>Your Artifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Is reliquary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its essence
can be &amp;drawned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Artifact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Buy Artifact</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TAttunementsPage</name>
    <message>
        <source>Choir Attunements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Choir Attunement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Attunements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servitor Attunements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Servitor Attunement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Attunement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TConceptPage</name>
    <message>
        <source>Character concept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brief Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superior</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TDiscordsPage</name>
    <message>
        <source>Your Discords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Buy Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Discord</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TForcesPage</name>
    <message>
        <source>Forces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 forces</source>
        <comment>a realm&apos;s name before it</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Body Hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mind Hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soul Hits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forces: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Hits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TRecoveryCopy</name>
    <message>
        <source>cannot create the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a file in the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TSkillsPage</name>
    <message>
        <source>Your Skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Buy Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Skill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TSongsPage</name>
    <message>
        <source>Your Songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Buy Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Song</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TTabStrip</name>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TToDoStrip</name>
    <message>
        <source>Still to do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still to do (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a step&apos;s name and what is still to do there</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TVesselsPage</name>
    <message>
        <source>Your Vessels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Servants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vessel/Servant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vessel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charisma lvl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role lvl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy Vessel/Servant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Vessel/Servant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TWizardPage</name>
    <message>
        <source>Resources</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TfrmAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Halvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s logo: the word HALVANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane is a registered trademark of its publisher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(*) - After this program was finished, its author came upon another, very complete
character creator for the game, distributed as trial software.</source>
        <comment>keep the lines as short: the box does not wrap them</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TfrmCharacterCreation</name>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>entries of the file left out</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Resources: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load your character sheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane characters (*.hcs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save you character sheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose a concept before printing the character sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must choose a concept before saving the character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your character has changes that are not saved yet. Do you want to save them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A character you were working on was not saved. Restore it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of what the file holds is unknown to this program or could not be read, and was left out or replaced:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the character will not keep them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the character to &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export the character sheet to &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: it is %2, not a character file. Choose a character file (*.hcs).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: it is %2, not a file, and was left as it is. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: it is not a character file, or it was damaged. Choose another character file; if this one was edited by hand, mend it.

What was found: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: it is not a character file, or it was damaged at %2. Choose another character file; if this one was edited by hand, mend it there.

What was found: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: you may not create files in the folder &quot;%2&quot;, so nothing was written. Choose another folder, such as your home folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the folder &quot;%2&quot; does not exist, so nothing was written. Choose a folder that exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character</source>
        <comment>a file name for a character without a name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the character sheet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved work has no recovery copy: save it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>%1 names the step, such as Buy Skill</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>%1 names the step, such as Buy Skill</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane Character Generator[*]</source>
        <comment>[*] is where the mark of unsaved changes goes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;Random Character...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Still to Do...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File loaded sucessfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery copy &quot;%1&quot; cannot be loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A character without a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a character&apos;s name in quotes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, never saved, as it was at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, from &quot;%2&quot;, as it was at %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is newer than this copy: it was saved at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore opens each in a window of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These recovery copies cannot be loaded and were kept as they are, so that nothing is lost:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character file &quot;%1&quot; no longer exists; it was removed from the recent characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has changed since the character was loaded or last saved, perhaps in another window or by another program. Saving will overwrite those changes.

Overwrite it, or save the character under another name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved sucessfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character sheet exported to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>halvane::TfrmCharacterSheet</name>
    <message numerus="yes">
        <source>+%n more</source>
        <comment>entries left out of a memo</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Halvane Character Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superior:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attunements &amp; Distinctions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the PDF of the character sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot finish the PDF of the character sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane character sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A roster needs at least one character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the PDF of the roster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halvane roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add a page to the PDF of the roster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot finish the PDF of the roster.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hcstool</name>
    <message>
        <source>hcstool: the sheet leaves out what %1 holds that is unknown to this program or could not be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>still to do (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a step and what it still lacks</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a whole number, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown %1 &quot;%2&quot; (one of: %3)</source>
        <comment>an option&apos;s name without its dashes, the value given, the values known</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>random takes one OUT, not &quot;%1&quot; too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this hcstool was built without the sheet&apos;s painter: no --pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--count takes 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--roster takes a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this hcstool was built without the sheet&apos;s painter: no --roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1 for random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>random takes OUT, the file (or with --count the folder) to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seed %1: %2 (%3, %4)</source>
        <comment>a seed, the file written, the character&apos;s name and concept</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roster: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the character in FILE as one JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load IN and save it to OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paint IN&apos;s character sheet into OUT.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tell whether each FILE is complete, or what it lacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>make a random character into the file OUT (with --count, K of them into the folder OUT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hcstool: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: hcstool COMMAND ARGUMENTS...
Check and convert Halvane character files (*.hcs) without the window.

Commands:
</source>
        <translation>Aufruf: hcstool BEFEHL ARGUMENTE...
Prüft und wandelt Halvane-Charakterdateien (*.hcs) ohne das Fenster um.

Befehle:
</translation>
    </message>
    <message>
        <source>
Options of random (it prints the seed of each character it makes):
  --concept NAME    one of the nine concepts (&quot;Soldier of God&quot;...); else any
  --kind NAME       the celestial kind, where the concept has one
  --superior NAME   the superior, where the concept serves one
  --name NAME       the character&apos;s name; else one made up for its side
  --seed N          the first seed (0 to 18446744073709551615); else drawn
  --count K         K characters (1 to 10000), seeds N to N+K-1, into the
                    folder OUT, each file named after its character
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --pdf             also paint each character&apos;s sheet, next to its file
  --roster FILE.pdf every character&apos;s sheet in one PDF, one to a page
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options:
  -h, --help        show this help and exit
  -v, --version     show the version and exit

Exit status: 0 done, 1 a file could not be loaded or saved, or a saved one
may not be safe on disk yet (the reason is on stderr), 2 wrong usage.
check: 0 every character is complete, 1 one lacks something, 2 a file
cannot be read (the reason is on stderr) or wrong usage.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hcstool (Halvane Character Sheet) %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hcstool: cannot write the output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <comment>a command and its arguments</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1 (a file of that name: ./%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check takes FILE... [--json]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
