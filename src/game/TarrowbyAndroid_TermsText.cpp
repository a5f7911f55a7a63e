/*
 * Holds the terms of service in twelve languages and hands out a title, a body or the full list by
 * language index. Each language is an array of paragraphs, and a row of kLanguages ties that array
 * to its title, its length and its spacing. title() and body() check the index and read the row;
 * body() joins the paragraphs into one string, and table() calls both for each index in turn. The
 * data is constant and no call changes it, so calls may come in any order and every body() call
 * builds its string afresh.
 */
#include "game/TarrowbyAndroid_TermsText.h"

namespace {

// Each body is written as its lines; a line holding a single blank separates them where the
// language's layout asks for it.

const char* const kEnglish[] = {
    "Welcome to Plumfield!",
    "Thank you for choosing a game made by Plumfield. By downloading, installing or "
    "playing this game, or any other application, website or service offered by "
    "Plumfield (together, the \"Services\"), you agree to be bound by these Terms "
    "of Service and by every rule referred to in them. Please read them carefully "
    "before you start to play. If you do not agree with any part of these terms, do "
    "not use the Services. If you are under the age of majority where you live, "
    "please review these terms with a parent or guardian, who accepts them on your "
    "behalf and is responsible for your use of the Services.",
    "Privacy",
    "Your privacy matters to us, and we collect only what we need to run a good "
    "game. When you play, we may collect limited information about your device and "
    "about the way you use the Services, in particular:",
    "(I) technical information such as the device model, operating system version, "
    "language setting, screen size and an anonymous advertising identifier;",
    "(II) game information such as the levels you play, your scores, your progress, "
    "the achievements you earn and the time you spend in each part of the game;",
    "(III) any information you choose to give us yourself, for example your e-mail "
    "address and your message when you write to our support team.",
    "Aggregate Information",
    "We may combine the information of many players into aggregate statistics that "
    "do not identify any single person, such as the number of players in a country, "
    "the most popular mini-game or the average time taken to finish a level. "
    "Aggregate information may be used for any lawful purpose and may be shared "
    "with our partners. It never includes your name or your contact details.",
    "What We Use It For",
    "We use the information we collect to run and improve the Services, to fix "
    "errors and crashes, to understand which features players enjoy, to keep the "
    "game fair for everyone, to answer your questions and to show you adverts and "
    "offers that are more likely to interest you. We do not sell information that "
    "identifies you personally, and we keep it only for as long as we need it for "
    "these purposes.",
    "Advertising Servers",
    "The Services are free to play because they show adverts. These adverts are "
    "delivered by third-party advertising servers, which may place or read cookies "
    "or use similar technologies and your device's advertising identifier in order "
    "to measure how well adverts perform and to choose the adverts you see. The "
    "practices of these companies are governed by their own privacy policies, not "
    "by these terms, and Plumfield has no control over them. You can limit ad "
    "tracking or reset your advertising identifier at any time in the settings of "
    "your device.",
    "Use of Customer Information",
    "Plumfield may disclose information about you if required to do so by law, or "
    "in the good-faith belief that such action is necessary to comply with legal "
    "obligations, to protect the rights, property or safety of Plumfield, our "
    "players or the public, or in connection with a merger or sale of our business. "
    "Otherwise, information about you is shared only with service providers who "
    "work for us, such as hosting and analytics companies, and who are bound to "
    "keep it confidential and to use it only on our instructions.",
    "Ownership of Content",
    "All content of the Services, including the games, characters, names, artwork, "
    "music, sounds, text, software and trademarks, is owned by Plumfield or its "
    "licensors and is protected by copyright and other laws. We grant you a "
    "personal, limited, non-exclusive, non-transferable and revocable licence to "
    "use the Services for your own non-commercial entertainment. No other right is "
    "granted to you, and all rights not expressly granted are reserved by "
    "Plumfield.",
    "Limitations of Use",
    "You agree to use the Services only as intended and in accordance with these "
    "terms and with the law. In particular, you agree not to:",
    "(I) copy, modify, rent, lend, sell or distribute the Services or any part of "
    "them, or create works based on them;",
    "(II) decompile, reverse engineer or attempt to extract the source code of the "
    "Services, or use cheats, bots or any unauthorised software that alters the "
    "game;",
    "(III) use the Services for any commercial purpose or in any way that harms "
    "Plumfield, other players or anyone else.",
    "Changes to These Terms",
    "Plumfield may change these terms at any time, for example to reflect new "
    "features, new games or changes in the law. The latest version will always be "
    "available within the Services, and we may also tell you about important "
    "changes through a notice in the game. By continuing to use the Services after "
    "a change takes effect, you accept the updated terms. If you do not agree with "
    "them, you must stop using the Services.",
    "Account Safety",
    "Where the Services let you create an account or link a profile, you are "
    "responsible for keeping your login details safe and for all activity under "
    "your account. Tell us at once if you believe someone else has used your "
    "account without permission. Plumfield will never ask you for your password. Do "
    "not share your account with others, and do not buy, sell or trade accounts, "
    "game progress or virtual items outside the Services: we cannot help you if "
    "something goes wrong with such a deal.",
    "Member Conduct",
    "You are responsible for your own behaviour when you use the Services. You "
    "agree not to harass, threaten or offend other players, not to post unlawful, "
    "hateful or obscene material, not to impersonate another person, and not to "
    "disturb the normal operation of the Services or of our servers. Please treat "
    "other players and our staff with the same kindness and respect that you would "
    "like to receive yourself.",
    "Termination of Service",
    "Plumfield may suspend or end your access to the Services, in whole or in part, "
    "at any time and without notice, if you break these terms or if we decide to "
    "stop offering the Services. You may stop using the Services at any time by "
    "uninstalling the game. When your access ends, the licence granted to you ends "
    "as well, and any progress or virtual items linked to your account may be lost. "
    "The sections on ownership, limitations of use and staff discretion remain in "
    "force after termination.",
    "Staff Discretion",
    "The staff of Plumfield have the final say on any matter that is not expressly "
    "covered by these terms, including how the rules are applied in a particular "
    "case. We will always try to act fairly and reasonably, and if you have a "
    "question about these terms you are welcome to contact our support team. Thank "
    "you for playing, and have fun!",
};

// Holds the same 32 entries in the same order as kEnglish: a greeting and an introduction at
// subscripts 0 and 1, then twelve headings, each followed by its text, with the items (I) to (III)
// at 4 to 6 and 19 to 21. Nothing checks this match, because each row of kLanguages carries its
// own count, so a clause added here must be added to the other languages by hand. The introduction
// repeats the title given in kLanguages, so a new title has to be changed in both places.
const char* const kSpanish[] = {
    "¡Bienvenido a Plumfield!",
    "Gracias por elegir un juego de Plumfield. Al descargar, instalar o jugar a "
    "este juego, o al usar cualquier otra aplicación, sitio web o servicio ofrecido "
    "por Plumfield (en conjunto, los \"Servicios\"), aceptas quedar vinculado por "
    "estas Condiciones del servicio y por todas las normas a las que se refieren. "
    "Léelas con atención antes de empezar a jugar. Si no estás de acuerdo con "
    "alguna parte de estas condiciones, no utilices los Servicios. Si eres menor de "
    "edad en tu país, revisa estas condiciones con tu padre, tu madre o tu tutor, "
    "que las acepta en tu nombre y responde del uso que hagas de los Servicios.",
    "Privacidad",
    "Tu privacidad nos importa y solo recogemos lo necesario para ofrecer un buen "
    "juego. Mientras juegas, podemos recoger información limitada sobre tu "
    "dispositivo y sobre la forma en que usas los Servicios, en particular:",
    "(I) información técnica, como el modelo del dispositivo, la versión del "
    "sistema operativo, el idioma, el tamaño de la pantalla y un identificador "
    "publicitario anónimo;",
    "(II) información de juego, como los niveles que juegas, tus puntuaciones, tu "
    "progreso, los logros que obtienes y el tiempo que pasas en cada parte del "
    "juego;",
    "(III) cualquier información que decidas darnos tú mismo, por ejemplo tu "
    "dirección de correo y tu mensaje cuando escribes a nuestro equipo de soporte.",
    "Información agregada",
    "Podemos combinar la información de muchos jugadores en estadísticas agregadas "
    "que no identifican a ninguna persona, como el número de jugadores de un país, "
    "el minijuego más popular o el tiempo medio para superar un nivel. La "
    "información agregada puede usarse para cualquier fin lícito y compartirse con "
    "nuestros socios. Nunca incluye tu nombre ni tus datos de contacto.",
    "Para qué la usamos",
    "Usamos la información recogida para hacer funcionar y mejorar los Servicios, "
    "corregir errores y cierres inesperados, saber qué funciones gustan a los "
    "jugadores, mantener el juego justo para todos, responder a tus preguntas y "
    "mostrarte anuncios y ofertas que probablemente te interesen. No vendemos "
    "información que te identifique personalmente y solo la conservamos el tiempo "
    "necesario para estos fines.",
    "Servidores de publicidad",
    "Los Servicios son gratuitos porque muestran anuncios. Estos anuncios los "
    "sirven servidores publicitarios de terceros, que pueden colocar o leer cookies "
    "o usar tecnologías parecidas y el identificador publicitario de tu dispositivo "
    "para medir el rendimiento de los anuncios y elegir los que ves. Las prácticas "
    "de estas empresas se rigen por sus propias políticas de privacidad, no por "
    "estas condiciones, y Plumfield no tiene control sobre ellas. Puedes limitar el "
    "seguimiento publicitario o restablecer tu identificador en cualquier momento "
    "en los ajustes de tu dispositivo.",
    "Uso de la información de los clientes",
    "Plumfield puede revelar información sobre ti si la ley lo exige, o si cree de "
    "buena fe que es necesario para cumplir obligaciones legales, proteger los "
    "derechos, los bienes o la seguridad de Plumfield, de los jugadores o del "
    "público, o con motivo de una fusión o venta de nuestra empresa. Fuera de estos "
    "casos, solo la compartimos con proveedores que trabajan para nosotros, como "
    "empresas de alojamiento y de análisis, obligados a mantenerla en secreto y a "
    "usarla solo según nuestras instrucciones.",
    "Propiedad del contenido",
    "Todo el contenido de los Servicios, incluidos los juegos, personajes, nombres, "
    "ilustraciones, música, sonidos, textos, programas y marcas, pertenece a "
    "Plumfield o a sus licenciantes y está protegido por los derechos de autor y "
    "otras leyes. Te concedemos una licencia personal, limitada, no exclusiva, "
    "intransferible y revocable para usar los Servicios como entretenimiento propio "
    "y no comercial. No se te concede ningún otro derecho y Plumfield se reserva "
    "todos los derechos no concedidos expresamente.",
    "Limitaciones de uso",
    "Te comprometes a usar los Servicios solo para su fin y de acuerdo con estas "
    "condiciones y con la ley. En particular, te comprometes a no:",
    "(I) copiar, modificar, alquilar, prestar, vender o distribuir los Servicios o "
    "parte de ellos, ni crear obras basadas en ellos;",
    "(II) descompilar, aplicar ingeniería inversa o intentar extraer el código "
    "fuente de los Servicios, ni usar trucos, bots o programas no autorizados que "
    "alteren el juego;",
    "(III) usar los Servicios con fines comerciales o de un modo que perjudique a "
    "Plumfield, a otros jugadores o a terceros.",
    "Cambios en estas condiciones",
    "Plumfield puede cambiar estas condiciones en cualquier momento, por ejemplo "
    "por nuevas funciones, nuevos juegos o cambios en la ley. La última versión "
    "estará siempre disponible en los Servicios, y podremos avisarte de los cambios "
    "importantes con un aviso en el juego. Si sigues usando los Servicios después "
    "de un cambio, aceptas las condiciones actualizadas. Si no estás de acuerdo, "
    "debes dejar de usarlos.",
    "Seguridad de la cuenta",
    "Si los Servicios te permiten crear una cuenta o vincular un perfil, eres "
    "responsable de proteger tus datos de acceso y de toda la actividad de tu "
    "cuenta. Avísanos enseguida si crees que otra persona la ha usado sin permiso. "
    "Plumfield nunca te pedirá tu contraseña. No compartas tu cuenta ni compres, "
    "vendas o cambies cuentas, progreso o artículos virtuales fuera de los "
    "Servicios: no podremos ayudarte si ese trato sale mal.",
    "Conducta de los miembros",
    "Eres responsable de tu comportamiento cuando usas los Servicios. Te "
    "comprometes a no acosar, amenazar ni ofender a otros jugadores, a no publicar "
    "material ilegal, odioso u obsceno, a no hacerte pasar por otra persona y a no "
    "alterar el funcionamiento normal de los Servicios o de nuestros servidores. "
    "Trata a los demás jugadores y a nuestro equipo con la amabilidad y el respeto "
    "que te gustaría recibir.",
    "Terminación del servicio",
    "Plumfield puede suspender o terminar tu acceso a los Servicios, total o "
    "parcialmente, en cualquier momento y sin aviso, si incumples estas condiciones "
    "o si decidimos dejar de ofrecerlos. Puedes dejar de usar los Servicios cuando "
    "quieras desinstalando el juego. Cuando termina tu acceso, termina también tu "
    "licencia, y el progreso o los artículos virtuales de tu cuenta pueden "
    "perderse. Las secciones sobre propiedad, limitaciones de uso y criterio del "
    "personal siguen vigentes tras la terminación.",
    "Criterio del personal",
    "El personal de Plumfield tiene la última palabra en cualquier asunto que estas "
    "condiciones no recojan expresamente, incluida la forma de aplicar las normas "
    "en un caso concreto. Siempre intentaremos actuar de forma justa y razonable, y "
    "si tienes dudas sobre estas condiciones puedes escribir a nuestro equipo de "
    "soporte. ¡Gracias por jugar y que te diviertas!",
};

// French spacing is part of the text: a space stands before the colon, the semicolon and the
// exclamation mark, and the guillemets have spaces inside them, so trimming or tidying the
// literals would damage it. Guillemets need no backslash, unlike the straight quotation marks used
// for the same term in kEnglish and kSpanish. The paragraph at subscript 29 names three other
// sections, those headed at 15, 17 and 30, as the ones that outlast termination. Renaming one of
// those headings means rewording that sentence too.
const char* const kFrench[] = {
    "Bienvenue chez Plumfield !",
    "Merci d'avoir choisi un jeu Plumfield. En téléchargeant, en installant ou en "
    "jouant à ce jeu, ou en utilisant toute autre application, tout site ou service "
    "proposé par Plumfield (ensemble, les « Services »), vous acceptez d'être lié "
    "par les présentes Conditions d'utilisation et par toutes les règles auxquelles "
    "elles renvoient. Lisez-les attentivement avant de commencer à jouer. Si vous "
    "n'acceptez pas une partie de ces conditions, n'utilisez pas les Services. Si "
    "vous êtes mineur dans votre pays, lisez ces conditions avec un parent ou un "
    "tuteur, qui les accepte en votre nom et répond de votre utilisation des "
    "Services.",
    "Confidentialité",
    "Votre vie privée compte pour nous et nous ne collectons que ce qui est utile "
    "au bon fonctionnement du jeu. Lorsque vous jouez, nous pouvons recueillir des "
    "informations limitées sur votre appareil et sur votre usage des Services, "
    "notamment :",
    "(I) des informations techniques, comme le modèle de l'appareil, la version du "
    "système, la langue, la taille de l'écran et un identifiant publicitaire "
    "anonyme ;",
    "(II) des informations de jeu, comme les niveaux joués, vos scores, votre "
    "progression, les succès obtenus et le temps passé dans chaque partie du jeu ;",
    "(III) toute information que vous nous donnez vous-même, par exemple votre "
    "adresse e-mail et votre message lorsque vous écrivez à notre équipe "
    "d'assistance.",
    "Informations agrégées",
    "Nous pouvons regrouper les informations de nombreux joueurs en statistiques "
    "agrégées qui n'identifient personne, comme le nombre de joueurs d'un pays, le "
    "mini-jeu le plus populaire ou le temps moyen pour finir un niveau. Ces "
    "informations peuvent servir à toute fin licite et être partagées avec nos "
    "partenaires. Elles ne contiennent jamais votre nom ni vos coordonnées.",
    "Utilisation des informations",
    "Nous utilisons ces informations pour faire fonctionner et améliorer les "
    "Services, corriger les erreurs et les plantages, savoir quelles fonctions "
    "plaisent aux joueurs, garder le jeu équitable pour tous, répondre à vos "
    "questions et vous montrer des publicités et des offres susceptibles de vous "
    "intéresser. Nous ne vendons pas les informations qui vous identifient et ne "
    "les gardons que le temps nécessaire à ces fins.",
    "Serveurs publicitaires",
    "Les Services sont gratuits parce qu'ils affichent des publicités. Celles-ci "
    "sont diffusées par des serveurs publicitaires tiers, qui peuvent déposer ou "
    "lire des cookies, utiliser des technologies similaires et l'identifiant "
    "publicitaire de votre appareil afin de mesurer l'efficacité des annonces et de "
    "choisir celles que vous voyez. Les pratiques de ces sociétés relèvent de leurs "
    "propres politiques de confidentialité, et non des présentes conditions, et "
    "Plumfield n'a aucun contrôle sur elles. Vous pouvez limiter le suivi "
    "publicitaire ou réinitialiser votre identifiant à tout moment dans les "
    "réglages de votre appareil.",
    "Utilisation des informations clients",
    "Plumfield peut divulguer des informations vous concernant si la loi l'exige, "
    "ou si elle estime de bonne foi que cela est nécessaire pour respecter une "
    "obligation légale, protéger les droits, les biens ou la sécurité de Plumfield, "
    "des joueurs ou du public, ou dans le cadre d'une fusion ou d'une cession de "
    "notre activité. En dehors de ces cas, elles ne sont partagées qu'avec des "
    "prestataires qui travaillent pour nous, comme des hébergeurs et des sociétés "
    "d'analyse, tenus de les garder confidentielles et de ne les utiliser que selon "
    "nos instructions.",
    "Propriété du contenu",
    "Tout le contenu des Services, y compris les jeux, personnages, noms, "
    "illustrations, musiques, sons, textes, logiciels et marques, appartient à "
    "Plumfield ou à ses concédants et est protégé par le droit d'auteur et d'autres "
    "lois. Nous vous accordons une licence personnelle, limitée, non exclusive, non "
    "cessible et révocable pour utiliser les Services à des fins de divertissement "
    "personnel et non commercial. Aucun autre droit ne vous est accordé et "
    "Plumfield se réserve tous les droits non expressément concédés.",
    "Limites d'utilisation",
    "Vous vous engagez à utiliser les Services conformément à leur destination, aux "
    "présentes conditions et à la loi. En particulier, vous vous engagez à ne pas :",
    "(I) copier, modifier, louer, prêter, vendre ou distribuer les Services ou une "
    "partie de ceux-ci, ni créer d'œuvres dérivées ;",
    "(II) décompiler, désassembler ou tenter d'extraire le code source des "
    "Services, ni utiliser de triches, de robots ou de logiciels non autorisés qui "
    "modifient le jeu ;",
    "(III) utiliser les Services à des fins commerciales ou d'une manière qui nuit "
    "à Plumfield, aux autres joueurs ou à quiconque.",
    "Modification des conditions",
    "Plumfield peut modifier ces conditions à tout moment, par exemple pour tenir "
    "compte de nouvelles fonctions, de nouveaux jeux ou d'une évolution de la loi. "
    "La dernière version est toujours disponible dans les Services, et nous pouvons "
    "signaler les changements importants par un message dans le jeu. En continuant "
    "d'utiliser les Services après un changement, vous acceptez les conditions "
    "mises à jour. Si vous ne les acceptez pas, cessez d'utiliser les Services.",
    "Sécurité du compte",
    "Si les Services vous permettent de créer un compte ou de lier un profil, vous "
    "êtes responsable de la protection de vos identifiants et de toute activité sur "
    "votre compte. Prévenez-nous immédiatement si vous pensez qu'une autre personne "
    "l'a utilisé sans autorisation. Plumfield ne vous demandera jamais votre mot de "
    "passe. Ne partagez pas votre compte et n'achetez, ne vendez ni n'échangez de "
    "comptes, de progression ou d'objets virtuels hors des Services : nous ne "
    "pourrions pas vous aider en cas de problème.",
    "Conduite des membres",
    "Vous êtes responsable de votre comportement lorsque vous utilisez les "
    "Services. Vous vous engagez à ne pas harceler, menacer ou offenser d'autres "
    "joueurs, à ne pas publier de contenu illégal, haineux ou obscène, à ne pas "
    "usurper l'identité d'autrui et à ne pas perturber le fonctionnement normal des "
    "Services ou de nos serveurs. Traitez les autres joueurs et notre équipe avec "
    "la gentillesse et le respect que vous aimeriez recevoir.",
    "Résiliation du service",
    "Plumfield peut suspendre ou résilier votre accès aux Services, en tout ou en "
    "partie, à tout moment et sans préavis, si vous enfreignez ces conditions ou si "
    "nous décidons de cesser de les proposer. Vous pouvez arrêter d'utiliser les "
    "Services à tout moment en désinstallant le jeu. La fin de votre accès met fin "
    "à votre licence, et la progression ou les objets virtuels liés à votre compte "
    "peuvent être perdus. Les sections sur la propriété, les limites d'utilisation "
    "et l'appréciation de l'équipe restent en vigueur après la résiliation.",
    "Appréciation de l'équipe",
    "L'équipe de Plumfield a le dernier mot sur toute question que ces conditions "
    "ne traitent pas expressément, y compris la manière d'appliquer les règles dans "
    "un cas particulier. Nous nous efforcerons toujours d'agir de façon juste et "
    "raisonnable, et notre équipe d'assistance répondra volontiers à vos questions "
    "sur ces conditions. Merci de jouer et amusez-vous bien !",
};

// The quotation marks around the defined term are the typographic German pair. Neither is the
// ASCII character that ends a literal, so they stand without a backslash; replacing them with
// straight ones would need escapes. The translation follows kEnglish entry by entry but not
// sentence by sentence: the account paragraph at subscript 25, for example, ends with the ban on
// trading accounts, where the English one adds a reason. Compare the languages by subscript and
// meaning when changing a clause, not by counting sentences.
const char* const kGerman[] = {
    "Willkommen bei Plumfield!",
    "Danke, dass du dich für ein Spiel von Plumfield entschieden hast. Wenn du "
    "dieses Spiel herunterlädst, installierst oder spielst oder eine andere App, "
    "Website oder Dienstleistung von Plumfield nutzt (zusammen die „Dienste“), "
    "erklärst du dich mit diesen Nutzungsbedingungen und allen darin genannten "
    "Regeln einverstanden. Bitte lies sie sorgfältig, bevor du zu spielen beginnst. "
    "Wenn du mit einem Teil dieser Bedingungen nicht einverstanden bist, nutze die "
    "Dienste nicht. Bist du in deinem Land noch minderjährig, lies diese "
    "Bedingungen bitte mit einem Elternteil oder Vormund, der sie in deinem Namen "
    "annimmt und für deine Nutzung der Dienste verantwortlich ist.",
    "Datenschutz",
    "Deine Privatsphäre ist uns wichtig, und wir erheben nur, was wir für ein gutes "
    "Spiel brauchen. Während du spielst, können wir begrenzte Informationen über "
    "dein Gerät und über deine Nutzung der Dienste erfassen, insbesondere:",
    "(I) technische Angaben wie Gerätemodell, Version des Betriebssystems, "
    "Spracheinstellung, Bildschirmgröße und eine anonyme Werbe-ID;",
    "(II) Spielangaben wie gespielte Level, Punktestände, Fortschritt, errungene "
    "Erfolge und die Zeit, die du in den einzelnen Teilen des Spiels verbringst;",
    "(III) alle Angaben, die du uns selbst gibst, zum Beispiel deine E-Mail-Adresse "
    "und deine Nachricht, wenn du unserem Support-Team schreibst.",
    "Zusammengefasste Informationen",
    "Wir können die Angaben vieler Spieler zu Statistiken zusammenfassen, die keine "
    "einzelne Person erkennen lassen, etwa die Zahl der Spieler in einem Land, das "
    "beliebteste Minispiel oder die durchschnittliche Zeit für ein Level. Solche "
    "Statistiken dürfen für jeden rechtmäßigen Zweck verwendet und an unsere "
    "Partner weitergegeben werden. Sie enthalten nie deinen Namen oder deine "
    "Kontaktdaten.",
    "Wofür wir sie verwenden",
    "Wir verwenden die erfassten Informationen, um die Dienste zu betreiben und zu "
    "verbessern, Fehler und Abstürze zu beheben, zu verstehen, welche Funktionen "
    "beliebt sind, das Spiel für alle fair zu halten, deine Fragen zu beantworten "
    "und dir Werbung und Angebote zu zeigen, die dich wahrscheinlich interessieren. "
    "Wir verkaufen keine Informationen, die dich persönlich erkennen lassen, und "
    "bewahren sie nur so lange auf, wie es für diese Zwecke nötig ist.",
    "Werbeserver",
    "Die Dienste sind kostenlos, weil sie Werbung zeigen. Diese Werbung wird von "
    "Werbeservern anderer Anbieter ausgeliefert, die Cookies setzen oder lesen, "
    "ähnliche Techniken sowie die Werbe-ID deines Geräts nutzen können, um den "
    "Erfolg der Werbung zu messen und auszuwählen, welche Anzeigen du siehst. Für "
    "diese Unternehmen gelten ihre eigenen Datenschutzerklärungen, nicht diese "
    "Bedingungen, und Plumfield hat keinen Einfluss darauf. Du kannst die "
    "Nachverfolgung jederzeit in den Einstellungen deines Geräts einschränken oder "
    "deine Werbe-ID zurücksetzen.",
    "Verwendung von Kundendaten",
    "Plumfield darf Informationen über dich offenlegen, wenn das Gesetz es verlangt "
    "oder wenn wir in gutem Glauben annehmen, dass dies nötig ist, um rechtliche "
    "Pflichten zu erfüllen, die Rechte, das Eigentum oder die Sicherheit von "
    "Plumfield, der Spieler oder der Öffentlichkeit zu schützen, oder im "
    "Zusammenhang mit einer Fusion oder einem Verkauf unseres Unternehmens. "
    "Ansonsten geben wir sie nur an Dienstleister weiter, die für uns arbeiten, "
    "etwa Hosting- und Analysefirmen, und die sie vertraulich behandeln und nur "
    "nach unseren Anweisungen nutzen müssen.",
    "Eigentum an den Inhalten",
    "Alle Inhalte der Dienste, darunter Spiele, Figuren, Namen, Grafiken, Musik, "
    "Klänge, Texte, Software und Marken, gehören Plumfield oder seinen Lizenzgebern "
    "und sind durch das Urheberrecht und andere Gesetze geschützt. Wir gewähren dir "
    "eine persönliche, beschränkte, nicht ausschließliche, nicht übertragbare und "
    "widerrufliche Lizenz, die Dienste zu deiner eigenen, nicht gewerblichen "
    "Unterhaltung zu nutzen. Weitere Rechte erhältst du nicht; alle nicht "
    "ausdrücklich gewährten Rechte behält sich Plumfield vor.",
    "Nutzungsbeschränkungen",
    "Du verpflichtest dich, die Dienste nur bestimmungsgemäß und im Einklang mit "
    "diesen Bedingungen und dem Gesetz zu nutzen. Insbesondere wirst du nicht:",
    "(I) die Dienste oder Teile davon kopieren, verändern, vermieten, verleihen, "
    "verkaufen oder verbreiten oder darauf beruhende Werke schaffen;",
    "(II) die Dienste dekompilieren, zurückentwickeln oder versuchen, ihren "
    "Quellcode zu gewinnen, oder Cheats, Bots oder nicht erlaubte Software nutzen, "
    "die das Spiel verändert;",
    "(III) die Dienste gewerblich nutzen oder auf eine Weise, die Plumfield, "
    "anderen Spielern oder Dritten schadet.",
    "Änderungen dieser Bedingungen",
    "Plumfield kann diese Bedingungen jederzeit ändern, zum Beispiel wegen neuer "
    "Funktionen, neuer Spiele oder geänderter Gesetze. Die aktuelle Fassung ist "
    "immer in den Diensten abrufbar, und über wichtige Änderungen können wir dich "
    "mit einem Hinweis im Spiel informieren. Wenn du die Dienste nach einer "
    "Änderung weiter nutzt, nimmst du die neuen Bedingungen an. Bist du nicht "
    "einverstanden, musst du die Nutzung beenden.",
    "Sicherheit des Kontos",
    "Wenn du in den Diensten ein Konto anlegen oder ein Profil verknüpfen kannst, "
    "bist du für den Schutz deiner Zugangsdaten und für alle Aktivitäten in deinem "
    "Konto verantwortlich. Sag uns sofort Bescheid, wenn du glaubst, dass jemand "
    "dein Konto ohne Erlaubnis benutzt hat. Plumfield wird dich nie nach deinem "
    "Passwort fragen. Teile dein Konto nicht und kaufe, verkaufe oder tausche keine "
    "Konten, Spielstände oder virtuellen Gegenstände außerhalb der Dienste.",
    "Verhalten der Mitglieder",
    "Du bist für dein eigenes Verhalten bei der Nutzung der Dienste verantwortlich. "
    "Du wirst andere Spieler nicht belästigen, bedrohen oder beleidigen, keine "
    "rechtswidrigen, hasserfüllten oder obszönen Inhalte veröffentlichen, dich "
    "nicht als eine andere Person ausgeben und den normalen Betrieb der Dienste "
    "oder unserer Server nicht stören. Behandle andere Spieler und unser Team so "
    "freundlich und respektvoll, wie du selbst behandelt werden möchtest.",
    "Beendigung des Dienstes",
    "Plumfield kann deinen Zugang zu den Diensten ganz oder teilweise jederzeit und "
    "ohne Ankündigung sperren oder beenden, wenn du gegen diese Bedingungen "
    "verstößt oder wenn wir die Dienste einstellen. Du kannst die Nutzung jederzeit "
    "beenden, indem du das Spiel deinstallierst. Mit dem Ende deines Zugangs endet "
    "auch deine Lizenz, und Fortschritte oder virtuelle Gegenstände deines Kontos "
    "können verloren gehen. Die Abschnitte über Eigentum, Nutzungsbeschränkungen "
    "und das Ermessen der Mitarbeiter gelten danach weiter.",
    "Ermessen der Mitarbeiter",
    "Die Mitarbeiter von Plumfield haben das letzte Wort in allen Fragen, die diese "
    "Bedingungen nicht ausdrücklich regeln, auch bei der Anwendung der Regeln im "
    "Einzelfall. Wir bemühen uns stets, fair und vernünftig zu handeln, und bei "
    "Fragen zu diesen Bedingungen hilft dir unser Support-Team gern weiter. Danke "
    "fürs Spielen und viel Spaß!",
};

// This array is cut differently from the other eleven: it has 42 entries, not 32. The introduction
// and the advertising, customer information, account and termination texts are split in two, both
// lists of items run to (IV), and member conduct becomes a sentence with three items of its own.
// Subscripts therefore do not line up with kEnglish after the second entry; the privacy heading is
// at 3 here and at 2 there. Its row in kLanguages turns blank separators off, so the paragraphs
// follow one another directly, 42 lines in all.
const char* const kItalian[] = {
    "Benvenuto in Plumfield!",
    "Grazie per aver scelto un gioco di Plumfield. Scaricando, installando o "
    "giocando a questo gioco, oppure usando qualsiasi altra applicazione, sito web "
    "o servizio offerto da Plumfield (insieme, i \"Servizi\"), accetti di essere "
    "vincolato dai presenti Termini di servizio e da tutte le regole a cui essi "
    "rimandano. Ti chiediamo di leggerli con attenzione prima di iniziare a "
    "giocare.",
    "Se non sei d'accordo con una qualsiasi parte di questi termini, non usare i "
    "Servizi. Se nel tuo paese sei minorenne, leggi questi termini insieme a un "
    "genitore o a un tutore, che li accetta a tuo nome ed è responsabile del modo "
    "in cui usi i Servizi.",
    "Privacy",
    "La tua privacy è importante per noi e raccogliamo solo ciò che serve per "
    "offrirti un buon gioco. Mentre giochi, possiamo raccogliere informazioni "
    "limitate sul tuo dispositivo e sul modo in cui usi i Servizi, in particolare:",
    "(I) informazioni tecniche, come il modello del dispositivo, la versione del "
    "sistema operativo, la lingua, le dimensioni dello schermo e un identificativo "
    "pubblicitario anonimo;",
    "(II) informazioni di gioco, come i livelli giocati, i punteggi, i progressi, "
    "gli obiettivi raggiunti e il tempo trascorso in ogni parte del gioco;",
    "(III) le informazioni che scegli di darci tu stesso, per esempio il tuo "
    "indirizzo e-mail e il tuo messaggio quando scrivi al nostro servizio di "
    "assistenza;",
    "(IV) informazioni sui problemi tecnici, come i rapporti sugli arresti anomali "
    "dell'applicazione.",
    "Informazioni aggregate",
    "Possiamo unire le informazioni di molti giocatori in statistiche aggregate che "
    "non identificano nessuno, come il numero di giocatori in un paese, il "
    "minigioco più amato o il tempo medio per completare un livello. Le "
    "informazioni aggregate possono essere usate per qualsiasi scopo lecito e "
    "condivise con i nostri partner. Non contengono mai il tuo nome né i tuoi "
    "recapiti.",
    "Come usiamo le informazioni",
    "Usiamo le informazioni raccolte per far funzionare e migliorare i Servizi, "
    "correggere errori e arresti anomali, capire quali funzioni piacciono ai "
    "giocatori, mantenere il gioco equo per tutti, rispondere alle tue domande e "
    "mostrarti pubblicità e offerte che potrebbero interessarti. Non vendiamo "
    "informazioni che ti identificano personalmente e le conserviamo solo per il "
    "tempo necessario a questi scopi.",
    "Server pubblicitari",
    "I Servizi sono gratuiti perché mostrano pubblicità. Gli annunci sono forniti "
    "da server pubblicitari di terzi, che possono installare o leggere cookie, "
    "usare tecnologie simili e l'identificativo pubblicitario del tuo dispositivo "
    "per misurare il rendimento degli annunci e scegliere quelli che vedi.",
    "Le pratiche di queste società sono regolate dalle loro informative sulla "
    "privacy, non da questi termini, e Plumfield non ha alcun controllo su di esse. "
    "Puoi limitare il tracciamento pubblicitario o reimpostare il tuo "
    "identificativo in qualsiasi momento nelle impostazioni del dispositivo.",
    "Uso delle informazioni dei clienti",
    "Plumfield può divulgare informazioni su di te se la legge lo richiede, o se "
    "ritiene in buona fede che sia necessario per adempiere a obblighi di legge, "
    "proteggere i diritti, i beni o la sicurezza di Plumfield, dei giocatori o del "
    "pubblico, oppure nell'ambito di una fusione o di una cessione della nostra "
    "attività.",
    "Al di fuori di questi casi, le informazioni sono condivise solo con i "
    "fornitori che lavorano per noi, come le società di hosting e di analisi, "
    "tenuti a mantenerle riservate e a usarle soltanto secondo le nostre "
    "istruzioni.",
    "Proprietà dei contenuti",
    "Tutti i contenuti dei Servizi, compresi giochi, personaggi, nomi, "
    "illustrazioni, musiche, suoni, testi, software e marchi, appartengono a "
    "Plumfield o ai suoi licenzianti e sono protetti dal diritto d'autore e da "
    "altre leggi. Ti concediamo una licenza personale, limitata, non esclusiva, non "
    "trasferibile e revocabile per usare i Servizi come svago personale e non "
    "commerciale. Nessun altro diritto ti viene concesso e Plumfield si riserva "
    "tutti i diritti non espressamente concessi.",
    "Limitazioni d'uso",
    "Ti impegni a usare i Servizi solo per lo scopo previsto e nel rispetto di "
    "questi termini e della legge. In particolare, ti impegni a non:",
    "(I) copiare, modificare, noleggiare, prestare, vendere o distribuire i Servizi "
    "o parti di essi, né creare opere basate su di essi;",
    "(II) decompilare, disassemblare o tentare di estrarre il codice sorgente dei "
    "Servizi, né usare trucchi, bot o software non autorizzati che alterano il "
    "gioco;",
    "(III) sfruttare errori del gioco a tuo vantaggio invece di segnalarceli;",
    "(IV) usare i Servizi per scopi commerciali o in modo da danneggiare Plumfield, "
    "gli altri giocatori o chiunque altro.",
    "Modifiche ai termini",
    "Plumfield può modificare questi termini in qualsiasi momento, per esempio per "
    "nuove funzioni, nuovi giochi o cambiamenti della legge. La versione più "
    "recente è sempre disponibile nei Servizi e potremo segnalarti le modifiche "
    "importanti con un avviso nel gioco. Continuando a usare i Servizi dopo una "
    "modifica, accetti i termini aggiornati; se non sei d'accordo, devi smettere di "
    "usarli.",
    "Sicurezza dell'account",
    "Se i Servizi ti permettono di creare un account o di collegare un profilo, sei "
    "responsabile della protezione dei tuoi dati di accesso e di tutte le attività "
    "del tuo account. Avvisaci subito se pensi che qualcuno lo abbia usato senza "
    "permesso. Plumfield non ti chiederà mai la tua password.",
    "Non condividere il tuo account e non comprare, vendere o scambiare account, "
    "progressi od oggetti virtuali al di fuori dei Servizi: in caso di problemi non "
    "potremmo aiutarti.",
    "Condotta dei membri",
    "Sei responsabile del tuo comportamento quando usi i Servizi. In particolare, "
    "ti impegni a non:",
    "(I) molestare, minacciare od offendere gli altri giocatori;",
    "(II) pubblicare materiale illegale, offensivo od osceno;",
    "(III) fingerti un'altra persona o disturbare il normale funzionamento dei "
    "Servizi o dei nostri server.",
    "Cessazione del servizio",
    "Plumfield può sospendere o chiudere il tuo accesso ai Servizi, in tutto o in "
    "parte, in qualsiasi momento e senza preavviso, se violi questi termini o se "
    "decidiamo di non offrire più i Servizi. Puoi smettere di usare i Servizi "
    "quando vuoi disinstallando il gioco.",
    "Alla chiusura del tuo accesso termina anche la tua licenza e i progressi o gli "
    "oggetti virtuali del tuo account possono andare persi. Le sezioni su "
    "proprietà, limitazioni d'uso e discrezionalità dello staff restano valide "
    "anche dopo la cessazione.",
    "Discrezionalità dello staff",
    "Lo staff di Plumfield ha l'ultima parola su qualsiasi questione non "
    "espressamente prevista da questi termini, compreso il modo di applicare le "
    "regole in un caso specifico. Cercheremo sempre di agire in modo giusto e "
    "ragionevole, e il nostro servizio di assistenza risponderà volentieri alle tue "
    "domande su questi termini. Grazie per giocare e buon divertimento!",
};

// Back to the 32 entries of kEnglish, subscript for subscript. The lead-in at 18 ends in the words
// for agreeing not to, and the items at 19 to 21 finish that sentence with verbs in the matching
// form. An item added there must continue the same sentence, and must not carry a negation of its
// own or it would turn the rule round. The privacy heading is spelt the same here, in kEnglish and
// in kItalian, so a text search for it finds three arrays.
const char* const kDutch[] = {
    "Welkom bij Plumfield!",
    "Bedankt dat je hebt gekozen voor een spel van Plumfield. Door dit spel te "
    "downloaden, te installeren of te spelen, of door een andere app, website of "
    "dienst van Plumfield te gebruiken (samen de \"Diensten\"), ga je akkoord met "
    "deze Gebruiksvoorwaarden en met alle regels waarnaar ze verwijzen. Lees ze "
    "zorgvuldig door voordat je begint met spelen. Als je het niet eens bent met "
    "een deel van deze voorwaarden, gebruik de Diensten dan niet. Ben je in je land "
    "nog minderjarig, lees deze voorwaarden dan samen met een ouder of voogd, die "
    "ze namens jou aanvaardt en verantwoordelijk is voor jouw gebruik van de "
    "Diensten.",
    "Privacy",
    "Je privacy is belangrijk voor ons en we verzamelen alleen wat we nodig hebben "
    "voor een goed spel. Terwijl je speelt, kunnen we beperkte informatie "
    "verzamelen over je apparaat en over de manier waarop je de Diensten gebruikt, "
    "in het bijzonder:",
    "(I) technische gegevens, zoals het model van het apparaat, de versie van het "
    "besturingssysteem, de taalinstelling, de schermgrootte en een anonieme "
    "advertentie-ID;",
    "(II) spelgegevens, zoals de levels die je speelt, je scores, je voortgang, de "
    "prestaties die je behaalt en de tijd die je in elk deel van het spel "
    "doorbrengt;",
    "(III) alle gegevens die je ons zelf geeft, bijvoorbeeld je e-mailadres en je "
    "bericht wanneer je ons supportteam schrijft.",
    "Samengevoegde gegevens",
    "We kunnen de gegevens van veel spelers samenvoegen tot statistieken waarin "
    "niemand herkenbaar is, zoals het aantal spelers in een land, het populairste "
    "minispel of de gemiddelde tijd om een level uit te spelen. Zulke gegevens "
    "mogen voor elk wettig doel worden gebruikt en met onze partners worden "
    "gedeeld. Ze bevatten nooit je naam of je contactgegevens.",
    "Waarvoor we ze gebruiken",
    "We gebruiken de verzamelde gegevens om de Diensten te laten werken en te "
    "verbeteren, fouten en crashes op te lossen, te begrijpen welke functies "
    "spelers leuk vinden, het spel eerlijk te houden voor iedereen, je vragen te "
    "beantwoorden en je advertenties en aanbiedingen te tonen die je waarschijnlijk "
    "interesseren. We verkopen geen gegevens die jou persoonlijk herkenbaar maken "
    "en bewaren ze niet langer dan nodig is voor deze doelen.",
    "Advertentieservers",
    "De Diensten zijn gratis omdat ze advertenties tonen. Deze advertenties worden "
    "geleverd door advertentieservers van derden, die cookies kunnen plaatsen of "
    "lezen, vergelijkbare technieken kunnen gebruiken en de advertentie-ID van je "
    "apparaat kunnen inzetten om te meten hoe goed advertenties werken en om te "
    "kiezen welke je ziet. Voor deze bedrijven gelden hun eigen "
    "privacyverklaringen, niet deze voorwaarden, en Plumfield heeft daar geen "
    "invloed op. Je kunt het volgen van advertenties altijd beperken of je "
    "advertentie-ID opnieuw instellen in de instellingen van je apparaat.",
    "Gebruik van klantgegevens",
    "Plumfield kan gegevens over jou bekendmaken als de wet dat vereist, of als we "
    "te goeder trouw menen dat dit nodig is om aan wettelijke verplichtingen te "
    "voldoen, om de rechten, eigendommen of veiligheid van Plumfield, de spelers of "
    "het publiek te beschermen, of bij een fusie of verkoop van ons bedrijf. Verder "
    "delen we ze alleen met dienstverleners die voor ons werken, zoals hosting- en "
    "analysebedrijven, en die verplicht zijn ze vertrouwelijk te houden en alleen "
    "volgens onze instructies te gebruiken.",
    "Eigendom van de inhoud",
    "Alle inhoud van de Diensten, waaronder de spellen, personages, namen, "
    "illustraties, muziek, geluiden, teksten, software en merken, is eigendom van "
    "Plumfield of haar licentiegevers en wordt beschermd door het auteursrecht en "
    "andere wetten. We geven je een persoonlijke, beperkte, niet-exclusieve, "
    "niet-overdraagbare en herroepbare licentie om de Diensten te gebruiken voor je "
    "eigen, niet-commerciële ontspanning. Je krijgt geen andere rechten en alle "
    "rechten die niet uitdrukkelijk zijn verleend, behoudt Plumfield zich voor.",
    "Beperkingen van het gebruik",
    "Je gaat ermee akkoord de Diensten alleen te gebruiken zoals bedoeld en in "
    "overeenstemming met deze voorwaarden en de wet. Je gaat er in het bijzonder "
    "mee akkoord om niet:",
    "(I) de Diensten of een deel ervan te kopiëren, te wijzigen, te verhuren, uit "
    "te lenen, te verkopen of te verspreiden, of er werken op te baseren;",
    "(II) de Diensten te decompileren, te reverse-engineeren of te proberen de "
    "broncode ervan te achterhalen, of cheats, bots of niet-toegestane software te "
    "gebruiken die het spel verandert;",
    "(III) de Diensten commercieel te gebruiken of op een manier die Plumfield, "
    "andere spelers of wie dan ook schaadt.",
    "Wijzigingen van deze voorwaarden",
    "Plumfield kan deze voorwaarden op elk moment wijzigen, bijvoorbeeld vanwege "
    "nieuwe functies, nieuwe spellen of veranderingen in de wet. De nieuwste versie "
    "is altijd te vinden in de Diensten, en belangrijke wijzigingen kunnen we je "
    "laten weten met een melding in het spel. Als je de Diensten na een wijziging "
    "blijft gebruiken, aanvaard je de nieuwe voorwaarden. Ben je het er niet mee "
    "eens, dan moet je stoppen met het gebruik.",
    "Veiligheid van je account",
    "Als je in de Diensten een account kunt aanmaken of een profiel kunt koppelen, "
    "ben je zelf verantwoordelijk voor het beschermen van je inloggegevens en voor "
    "alles wat er met je account gebeurt. Laat het ons meteen weten als je denkt "
    "dat iemand anders je account zonder toestemming heeft gebruikt. Plumfield zal "
    "je nooit om je wachtwoord vragen. Deel je account niet en koop, verkoop of "
    "ruil geen accounts, voortgang of virtuele voorwerpen buiten de Diensten.",
    "Gedrag van leden",
    "Je bent zelf verantwoordelijk voor je gedrag wanneer je de Diensten gebruikt. "
    "Je gaat ermee akkoord andere spelers niet lastig te vallen, te bedreigen of te "
    "beledigen, geen onwettig, haatdragend of obsceen materiaal te plaatsen, je "
    "niet voor te doen als iemand anders en de normale werking van de Diensten of "
    "onze servers niet te verstoren. Behandel andere spelers en ons team met "
    "dezelfde vriendelijkheid en hetzelfde respect die je zelf graag krijgt.",
    "Beëindiging van de dienst",
    "Plumfield kan je toegang tot de Diensten geheel of gedeeltelijk, op elk moment "
    "en zonder aankondiging, opschorten of beëindigen als je deze voorwaarden "
    "overtreedt of als we besluiten de Diensten niet langer aan te bieden. Je kunt "
    "altijd stoppen met de Diensten door het spel te verwijderen. Als je toegang "
    "eindigt, eindigt ook je licentie, en voortgang of virtuele voorwerpen van je "
    "account kunnen verloren gaan. De delen over eigendom, beperkingen van het "
    "gebruik en het oordeel van het personeel blijven daarna van kracht.",
    "Oordeel van het personeel",
    "Het personeel van Plumfield heeft het laatste woord over elke kwestie die deze "
    "voorwaarden niet uitdrukkelijk regelen, ook over de manier waarop de regels in "
    "een bepaald geval worden toegepast. We proberen altijd eerlijk en redelijk te "
    "handelen, en met vragen over deze voorwaarden kun je altijd terecht bij ons "
    "supportteam. Bedankt voor het spelen en veel plezier!",
};

// The wording is Brazilian Portuguese, as the words for app, screen and team show, so new clauses
// should keep to that usage. The company's name is treated as feminine and takes an article, which
// merges with the preposition before it in several places. Putting another name in by search and
// replace could therefore leave the wrong article behind. The introduction at subscript 1 contains
// the title from the kLanguages row, with the same capitals, and the two have to stay equal.
const char* const kPortuguese[] = {
    "Bem-vindo à Plumfield!",
    "Obrigado por escolher um jogo da Plumfield. Ao baixar, instalar ou jogar este "
    "jogo, ou ao usar qualquer outro aplicativo, site ou serviço oferecido pela "
    "Plumfield (em conjunto, os \"Serviços\"), você concorda em ficar vinculado a "
    "estes Termos de serviço e a todas as regras a que eles se referem. Leia-os com "
    "atenção antes de começar a jogar. Se não concordar com alguma parte destes "
    "termos, não use os Serviços. Se você for menor de idade no seu país, leia "
    "estes termos com um dos pais ou com o seu responsável legal, que os aceita em "
    "seu nome e responde pelo uso que você fizer dos Serviços.",
    "Privacidade",
    "A sua privacidade é importante para nós, e coletamos apenas o necessário para "
    "oferecer um bom jogo. Enquanto você joga, podemos coletar informações "
    "limitadas sobre o seu dispositivo e sobre a forma como você usa os Serviços, "
    "em especial:",
    "(I) informações técnicas, como o modelo do dispositivo, a versão do sistema "
    "operacional, o idioma, o tamanho da tela e um identificador de publicidade "
    "anônimo;",
    "(II) informações de jogo, como as fases que você joga, as suas pontuações, o "
    "seu progresso, as conquistas obtidas e o tempo que você passa em cada parte do "
    "jogo;",
    "(III) qualquer informação que você mesmo decida nos dar, por exemplo o seu "
    "endereço de e-mail e a sua mensagem quando escreve para a nossa equipe de "
    "suporte.",
    "Informações agregadas",
    "Podemos combinar as informações de muitos jogadores em estatísticas agregadas "
    "que não identificam ninguém, como o número de jogadores de um país, o minijogo "
    "mais popular ou o tempo médio para terminar uma fase. As informações agregadas "
    "podem ser usadas para qualquer fim lícito e compartilhadas com os nossos "
    "parceiros. Elas nunca incluem o seu nome nem os seus dados de contato.",
    "Para que as usamos",
    "Usamos as informações coletadas para operar e melhorar os Serviços, corrigir "
    "erros e travamentos, entender de quais recursos os jogadores gostam, manter o "
    "jogo justo para todos, responder às suas perguntas e mostrar anúncios e "
    "ofertas que provavelmente interessem a você. Não vendemos informações que "
    "identifiquem você pessoalmente e as guardamos apenas pelo tempo necessário "
    "para esses fins.",
    "Servidores de publicidade",
    "Os Serviços são gratuitos porque exibem anúncios. Esses anúncios são entregues "
    "por servidores de publicidade de terceiros, que podem colocar ou ler cookies, "
    "usar tecnologias semelhantes e o identificador de publicidade do seu "
    "dispositivo para medir o desempenho dos anúncios e escolher os que você vê. As "
    "práticas dessas empresas são regidas pelas suas próprias políticas de "
    "privacidade, e não por estes termos, e a Plumfield não tem controle sobre "
    "elas. Você pode limitar o rastreamento de anúncios ou redefinir o seu "
    "identificador a qualquer momento nas configurações do seu dispositivo.",
    "Uso das informações dos clientes",
    "A Plumfield pode divulgar informações sobre você se a lei exigir, ou se "
    "acreditar de boa-fé que isso é necessário para cumprir obrigações legais, "
    "proteger os direitos, os bens ou a segurança da Plumfield, dos jogadores ou do "
    "público, ou no contexto de uma fusão ou venda da nossa empresa. Fora desses "
    "casos, as informações são compartilhadas apenas com prestadores de serviços "
    "que trabalham para nós, como empresas de hospedagem e de análise, obrigados a "
    "mantê-las em sigilo e a usá-las somente conforme as nossas instruções.",
    "Propriedade do conteúdo",
    "Todo o conteúdo dos Serviços, incluindo os jogos, personagens, nomes, "
    "ilustrações, músicas, sons, textos, software e marcas, pertence à Plumfield ou "
    "aos seus licenciadores e é protegido por direitos autorais e outras leis. "
    "Concedemos a você uma licença pessoal, limitada, não exclusiva, intransferível "
    "e revogável para usar os Serviços como entretenimento pessoal e não comercial. "
    "Nenhum outro direito é concedido a você, e a Plumfield reserva todos os "
    "direitos não concedidos expressamente.",
    "Limitações de uso",
    "Você se compromete a usar os Serviços apenas para a finalidade prevista e de "
    "acordo com estes termos e com a lei. Em especial, você se compromete a não:",
    "(I) copiar, modificar, alugar, emprestar, vender ou distribuir os Serviços ou "
    "qualquer parte deles, nem criar obras baseadas neles;",
    "(II) descompilar, fazer engenharia reversa ou tentar extrair o código-fonte "
    "dos Serviços, nem usar trapaças, bots ou programas não autorizados que alterem "
    "o jogo;",
    "(III) usar os Serviços para fins comerciais ou de forma que prejudique a "
    "Plumfield, outros jogadores ou qualquer pessoa.",
    "Alterações destes termos",
    "A Plumfield pode alterar estes termos a qualquer momento, por exemplo devido a "
    "novos recursos, novos jogos ou mudanças na lei. A versão mais recente estará "
    "sempre disponível nos Serviços, e poderemos avisar sobre mudanças importantes "
    "com uma mensagem no jogo. Se continuar usando os Serviços depois de uma "
    "alteração, você aceita os termos atualizados. Se não concordar, deve deixar de "
    "usá-los.",
    "Segurança da conta",
    "Se os Serviços permitirem criar uma conta ou vincular um perfil, você é "
    "responsável por proteger os seus dados de acesso e por toda a atividade da sua "
    "conta. Avise-nos imediatamente se achar que outra pessoa usou a sua conta sem "
    "permissão. A Plumfield nunca pedirá a sua senha. Não compartilhe a sua conta "
    "nem compre, venda ou troque contas, progresso ou itens virtuais fora dos "
    "Serviços: não poderemos ajudar se algo der errado.",
    "Conduta dos membros",
    "Você é responsável pelo seu próprio comportamento ao usar os Serviços. Você se "
    "compromete a não assediar, ameaçar ou ofender outros jogadores, a não publicar "
    "material ilegal, de ódio ou obsceno, a não se passar por outra pessoa e a não "
    "perturbar o funcionamento normal dos Serviços ou dos nossos servidores. Trate "
    "os outros jogadores e a nossa equipe com a gentileza e o respeito que você "
    "gostaria de receber.",
    "Encerramento do serviço",
    "A Plumfield pode suspender ou encerrar o seu acesso aos Serviços, no todo ou "
    "em parte, a qualquer momento e sem aviso, se você violar estes termos ou se "
    "decidirmos deixar de oferecer os Serviços. Você pode parar de usar os Serviços "
    "quando quiser, desinstalando o jogo. Com o fim do seu acesso termina também a "
    "sua licença, e o progresso ou os itens virtuais da sua conta podem ser "
    "perdidos. As seções sobre propriedade, limitações de uso e critério da equipe "
    "continuam em vigor após o encerramento.",
    "Critério da equipe",
    "A equipe da Plumfield tem a palavra final sobre qualquer assunto que estes "
    "termos não tratem expressamente, incluindo a forma de aplicar as regras num "
    "caso concreto. Sempre procuraremos agir de forma justa e razoável, e a nossa "
    "equipe de suporte terá prazer em responder às suas dúvidas sobre estes termos. "
    "Obrigado por jogar e divirta-se!",
};

// The introduction uses this language's title in lower case in the middle of a sentence, so a
// case-sensitive search for the title in kLanguages does not find it here. The company's name
// takes a plain s for the possessive, without an apostrophe, at the customer information paragraph
// and at the start of the last one; a search for the whole word misses those two. The paragraph at
// subscript 29 refers to the sections headed at 15, 17 and 30 and has to follow them if they are
// renamed.
const char* const kSwedish[] = {
    "Välkommen till Plumfield!",
    "Tack för att du har valt ett spel från Plumfield. Genom att ladda ner, "
    "installera eller spela det här spelet, eller använda någon annan app, "
    "webbplats eller tjänst som Plumfield erbjuder (tillsammans \"Tjänsterna\"), "
    "godkänner du att vara bunden av dessa användarvillkor och av alla regler som "
    "de hänvisar till. Läs dem noga innan du börjar spela. Om du inte godtar någon "
    "del av villkoren ska du inte använda Tjänsterna. Om du är minderårig där du "
    "bor ber vi dig att läsa villkoren tillsammans med en förälder eller "
    "vårdnadshavare, som godkänner dem för din räkning och ansvarar för hur du "
    "använder Tjänsterna.",
    "Integritet",
    "Din integritet är viktig för oss, och vi samlar bara in det vi behöver för att "
    "kunna erbjuda ett bra spel. När du spelar kan vi samla in begränsad "
    "information om din enhet och om hur du använder Tjänsterna, särskilt:",
    "(I) teknisk information, till exempel enhetens modell, operativsystemets "
    "version, språkinställning, skärmstorlek och ett anonymt annons-ID;",
    "(II) spelinformation, till exempel vilka nivåer du spelar, dina poäng, dina "
    "framsteg, de prestationer du låser upp och hur länge du stannar i varje del av "
    "spelet;",
    "(III) all information som du själv väljer att ge oss, till exempel din "
    "e-postadress och ditt meddelande när du skriver till vår support.",
    "Sammanställd information",
    "Vi kan slå samman information från många spelare till statistik som inte "
    "identifierar någon enskild person, till exempel antalet spelare i ett land, "
    "det populäraste minispelet eller den genomsnittliga tiden för att klara en "
    "nivå. Sådan information får användas för alla lagliga ändamål och delas med "
    "våra partner. Den innehåller aldrig ditt namn eller dina kontaktuppgifter.",
    "Vad vi använder den till",
    "Vi använder informationen för att driva och förbättra Tjänsterna, rätta fel "
    "och krascher, förstå vilka funktioner spelarna gillar, hålla spelet rättvist "
    "för alla, svara på dina frågor och visa annonser och erbjudanden som sannolikt "
    "intresserar dig. Vi säljer inte information som identifierar dig personligen, "
    "och vi sparar den bara så länge vi behöver den för dessa ändamål.",
    "Annonsservrar",
    "Tjänsterna är gratis eftersom de visar annonser. Annonserna levereras av "
    "annonsservrar från tredje part, som kan placera eller läsa cookies, använda "
    "liknande tekniker och din enhets annons-ID för att mäta hur bra annonserna "
    "fungerar och välja vilka annonser du ser. Dessa företags metoder styrs av "
    "deras egna integritetspolicyer, inte av dessa villkor, och Plumfield har ingen "
    "kontroll över dem. Du kan när som helst begränsa annonsspårning eller "
    "återställa ditt annons-ID i enhetens inställningar.",
    "Användning av kundinformation",
    "Plumfield kan lämna ut information om dig om lagen kräver det, eller om vi i "
    "god tro anser att det behövs för att uppfylla rättsliga skyldigheter, skydda "
    "Plumfields, spelarnas eller allmänhetens rättigheter, egendom eller säkerhet, "
    "eller i samband med en fusion eller försäljning av vårt företag. I övrigt "
    "delas informationen bara med leverantörer som arbetar åt oss, till exempel "
    "företag för drift och analys, och som är skyldiga att hålla den konfidentiell "
    "och bara använda den enligt våra instruktioner.",
    "Äganderätt till innehållet",
    "Allt innehåll i Tjänsterna, bland annat spelen, figurerna, namnen, bilderna, "
    "musiken, ljuden, texterna, programvaran och varumärkena, ägs av Plumfield "
    "eller dess licensgivare och skyddas av upphovsrätt och andra lagar. Vi ger dig "
    "en personlig, begränsad, icke-exklusiv, icke-överlåtbar och återkallelig "
    "licens att använda Tjänsterna för ditt eget, icke-kommersiella nöje. Inga "
    "andra rättigheter ges till dig, och Plumfield förbehåller sig alla rättigheter "
    "som inte uttryckligen beviljas.",
    "Begränsningar i användningen",
    "Du förbinder dig att bara använda Tjänsterna på avsett sätt och i enlighet med "
    "dessa villkor och lagen. Du förbinder dig särskilt att inte:",
    "(I) kopiera, ändra, hyra ut, låna ut, sälja eller sprida Tjänsterna eller "
    "någon del av dem, eller skapa verk som bygger på dem;",
    "(II) dekompilera, bakåtkompilera eller försöka få fram källkoden till "
    "Tjänsterna, eller använda fusk, bottar eller otillåten programvara som ändrar "
    "spelet;",
    "(III) använda Tjänsterna i kommersiellt syfte eller på ett sätt som skadar "
    "Plumfield, andra spelare eller någon annan.",
    "Ändringar av villkoren",
    "Plumfield kan när som helst ändra dessa villkor, till exempel på grund av nya "
    "funktioner, nya spel eller ändrad lagstiftning. Den senaste versionen finns "
    "alltid tillgänglig i Tjänsterna, och viktiga ändringar kan vi meddela dig "
    "genom ett meddelande i spelet. Om du fortsätter att använda Tjänsterna efter "
    "en ändring godkänner du de uppdaterade villkoren. Om du inte godtar dem måste "
    "du sluta använda Tjänsterna.",
    "Kontosäkerhet",
    "Om du kan skapa ett konto eller koppla en profil i Tjänsterna ansvarar du för "
    "att skydda dina inloggningsuppgifter och för allt som sker på ditt konto. "
    "Meddela oss genast om du tror att någon annan har använt ditt konto utan lov. "
    "Plumfield kommer aldrig att be dig om ditt lösenord. Dela inte ditt konto och "
    "köp, sälj eller byt inte konton, framsteg eller virtuella föremål utanför "
    "Tjänsterna: vi kan inte hjälpa dig om en sådan affär går snett.",
    "Medlemmarnas uppförande",
    "Du ansvarar själv för ditt uppförande när du använder Tjänsterna. Du förbinder "
    "dig att inte trakassera, hota eller förolämpa andra spelare, inte publicera "
    "olagligt, hatiskt eller obscent material, inte utge dig för att vara någon "
    "annan och inte störa den normala driften av Tjänsterna eller våra servrar. "
    "Behandla andra spelare och vår personal med samma vänlighet och respekt som du "
    "själv vill bli bemött med.",
    "Upphörande av tjänsten",
    "Plumfield kan stänga av eller avsluta din tillgång till Tjänsterna, helt eller "
    "delvis, när som helst och utan förvarning, om du bryter mot dessa villkor "
    "eller om vi beslutar att sluta erbjuda Tjänsterna. Du kan när som helst sluta "
    "använda Tjänsterna genom att avinstallera spelet. När din tillgång upphör "
    "upphör även din licens, och framsteg eller virtuella föremål på ditt konto kan "
    "gå förlorade. Avsnitten om äganderätt, begränsningar i användningen och "
    "personalens bedömning gäller även därefter.",
    "Personalens bedömning",
    "Plumfields personal har sista ordet i alla frågor som inte uttryckligen "
    "regleras av dessa villkor, även i hur reglerna tillämpas i ett enskilt fall. "
    "Vi strävar alltid efter att agera rättvist och rimligt, och har du frågor om "
    "villkoren hjälper vår support dig gärna. Tack för att du spelar, och ha så "
    "kul!",
};

// The defined term for the services is also a word of the title and of the heading at subscript
// 28. Changing the term means changing the kLanguages row, the introduction that repeats the
// title, and that heading as well. The two lists, at 4 to 6 and 19 to 21, carry their numbers as
// typed text. Nothing computes them, so inserting an item in the middle means renumbering those
// after it by hand, here and in the other languages.
const char* const kIndonesian[] = {
    "Selamat datang di Plumfield!",
    "Terima kasih telah memilih game buatan Plumfield. Dengan mengunduh, memasang, "
    "atau memainkan game ini, atau menggunakan aplikasi, situs web, atau layanan "
    "lain yang ditawarkan oleh Plumfield (bersama-sama disebut \"Layanan\"), Anda "
    "setuju untuk terikat oleh Ketentuan Layanan ini dan oleh semua aturan yang "
    "disebutkan di dalamnya. Bacalah ketentuan ini dengan saksama sebelum mulai "
    "bermain. Jika Anda tidak setuju dengan bagian mana pun dari ketentuan ini, "
    "jangan gunakan Layanan. Jika Anda belum dewasa menurut hukum di tempat tinggal "
    "Anda, bacalah ketentuan ini bersama orang tua atau wali, yang menerimanya atas "
    "nama Anda dan bertanggung jawab atas penggunaan Layanan oleh Anda.",
    "Privasi",
    "Privasi Anda penting bagi kami, dan kami hanya mengumpulkan apa yang "
    "diperlukan untuk menghadirkan game yang baik. Saat Anda bermain, kami dapat "
    "mengumpulkan informasi terbatas tentang perangkat Anda dan cara Anda "
    "menggunakan Layanan, terutama:",
    "(I) informasi teknis, seperti model perangkat, versi sistem operasi, "
    "pengaturan bahasa, ukuran layar, dan ID iklan anonim;",
    "(II) informasi permainan, seperti level yang Anda mainkan, skor, kemajuan, "
    "pencapaian yang Anda raih, dan waktu yang Anda habiskan di setiap bagian game;",
    "(III) informasi apa pun yang Anda berikan sendiri kepada kami, misalnya alamat "
    "email dan pesan Anda saat menghubungi tim dukungan kami.",
    "Informasi Gabungan",
    "Kami dapat menggabungkan informasi dari banyak pemain menjadi statistik "
    "gabungan yang tidak mengenali siapa pun secara pribadi, seperti jumlah pemain "
    "di suatu negara, mini-game yang paling populer, atau rata-rata waktu untuk "
    "menyelesaikan sebuah level. Informasi gabungan dapat digunakan untuk tujuan "
    "apa pun yang sah dan dibagikan kepada mitra kami. Informasi ini tidak pernah "
    "memuat nama atau data kontak Anda.",
    "Untuk Apa Kami Menggunakannya",
    "Kami menggunakan informasi yang dikumpulkan untuk menjalankan dan meningkatkan "
    "Layanan, memperbaiki kesalahan dan crash, memahami fitur yang disukai pemain, "
    "menjaga permainan tetap adil bagi semua orang, menjawab pertanyaan Anda, serta "
    "menampilkan iklan dan penawaran yang kemungkinan menarik bagi Anda. Kami tidak "
    "menjual informasi yang mengenali Anda secara pribadi dan hanya menyimpannya "
    "selama diperlukan untuk tujuan tersebut.",
    "Server Iklan",
    "Layanan dapat dimainkan secara gratis karena menampilkan iklan. Iklan ini "
    "dikirim oleh server iklan pihak ketiga, yang dapat memasang atau membaca "
    "cookie, menggunakan teknologi serupa, serta ID iklan perangkat Anda untuk "
    "mengukur kinerja iklan dan memilih iklan yang Anda lihat. Praktik perusahaan "
    "tersebut diatur oleh kebijakan privasi mereka sendiri, bukan oleh ketentuan "
    "ini, dan Plumfield tidak memiliki kendali atasnya. Anda dapat membatasi "
    "pelacakan iklan atau mengatur ulang ID iklan kapan saja melalui pengaturan "
    "perangkat Anda.",
    "Penggunaan Informasi Pelanggan",
    "Plumfield dapat mengungkapkan informasi tentang Anda jika diwajibkan oleh "
    "hukum, atau jika dengan itikad baik kami yakin hal itu perlu untuk memenuhi "
    "kewajiban hukum, melindungi hak, harta, atau keselamatan Plumfield, para "
    "pemain, atau masyarakat, atau dalam rangka penggabungan atau penjualan usaha "
    "kami. Di luar hal tersebut, informasi Anda hanya dibagikan kepada penyedia "
    "layanan yang bekerja untuk kami, seperti perusahaan hosting dan analitik, yang "
    "wajib menjaga kerahasiaannya dan hanya menggunakannya sesuai instruksi kami.",
    "Kepemilikan Konten",
    "Seluruh konten Layanan, termasuk game, karakter, nama, gambar, musik, suara, "
    "teks, perangkat lunak, dan merek dagang, adalah milik Plumfield atau pemberi "
    "lisensinya dan dilindungi oleh hak cipta serta undang-undang lainnya. Kami "
    "memberi Anda lisensi pribadi, terbatas, non-eksklusif, tidak dapat dialihkan, "
    "dan dapat dicabut untuk menggunakan Layanan sebagai hiburan pribadi yang tidak "
    "bersifat komersial. Tidak ada hak lain yang diberikan kepada Anda, dan semua "
    "hak yang tidak diberikan secara tegas tetap menjadi milik Plumfield.",
    "Batasan Penggunaan",
    "Anda setuju untuk menggunakan Layanan hanya sesuai tujuannya dan sesuai dengan "
    "ketentuan ini serta hukum yang berlaku. Secara khusus, Anda setuju untuk "
    "tidak:",
    "(I) menyalin, mengubah, menyewakan, meminjamkan, menjual, atau menyebarkan "
    "Layanan atau bagian mana pun darinya, atau membuat karya yang didasarkan "
    "padanya;",
    "(II) mendekompilasi, merekayasa balik, atau mencoba mengambil kode sumber "
    "Layanan, atau menggunakan cheat, bot, atau perangkat lunak tidak sah yang "
    "mengubah permainan;",
    "(III) menggunakan Layanan untuk tujuan komersial atau dengan cara yang "
    "merugikan Plumfield, pemain lain, atau siapa pun.",
    "Perubahan Ketentuan",
    "Plumfield dapat mengubah ketentuan ini kapan saja, misalnya karena fitur baru, "
    "game baru, atau perubahan hukum. Versi terbaru selalu tersedia di dalam "
    "Layanan, dan kami dapat memberi tahu Anda tentang perubahan penting melalui "
    "pemberitahuan di dalam game. Dengan terus menggunakan Layanan setelah "
    "perubahan berlaku, Anda menerima ketentuan yang diperbarui. Jika Anda tidak "
    "setuju, Anda harus berhenti menggunakan Layanan.",
    "Keamanan Akun",
    "Jika Layanan memungkinkan Anda membuat akun atau menautkan profil, Anda "
    "bertanggung jawab menjaga keamanan data masuk Anda dan atas semua aktivitas di "
    "akun Anda. Segera beri tahu kami jika Anda yakin orang lain telah menggunakan "
    "akun Anda tanpa izin. Plumfield tidak akan pernah meminta kata sandi Anda. "
    "Jangan bagikan akun Anda, dan jangan membeli, menjual, atau menukar akun, "
    "kemajuan, atau item virtual di luar Layanan.",
    "Perilaku Anggota",
    "Anda bertanggung jawab atas perilaku Anda sendiri saat menggunakan Layanan. "
    "Anda setuju untuk tidak melecehkan, mengancam, atau menyinggung pemain lain, "
    "tidak memasang materi yang melanggar hukum, penuh kebencian, atau cabul, tidak "
    "menyamar sebagai orang lain, dan tidak mengganggu jalannya Layanan atau server "
    "kami. Perlakukan pemain lain dan tim kami dengan keramahan dan rasa hormat "
    "yang juga ingin Anda terima.",
    "Penghentian Layanan",
    "Plumfield dapat menangguhkan atau mengakhiri akses Anda ke Layanan, seluruhnya "
    "atau sebagian, kapan saja dan tanpa pemberitahuan, jika Anda melanggar "
    "ketentuan ini atau jika kami memutuskan untuk berhenti menyediakan Layanan. "
    "Anda dapat berhenti menggunakan Layanan kapan saja dengan menghapus game. Saat "
    "akses Anda berakhir, lisensi Anda juga berakhir, dan kemajuan atau item "
    "virtual di akun Anda dapat hilang. Bagian tentang kepemilikan, batasan "
    "penggunaan, dan kebijakan staf tetap berlaku setelah penghentian.",
    "Kebijakan Staf",
    "Staf Plumfield memiliki keputusan akhir atas setiap hal yang tidak diatur "
    "secara tegas dalam ketentuan ini, termasuk cara menerapkan aturan dalam kasus "
    "tertentu. Kami akan selalu berusaha bertindak adil dan wajar, dan tim dukungan "
    "kami dengan senang hati menjawab pertanyaan Anda tentang ketentuan ini. Terima "
    "kasih telah bermain, dan selamat bersenang-senang!",
};

// Polish changes word endings by case, so the title, the defined term and the section names appear
// in several forms. The introduction has the title in the genitive, while kLanguages has the
// nominative, and the paragraph at subscript 29 names the headings at 15, 17 and 30 in inflected
// form too. A search for the exact heading will miss these uses, so follow a renamed term by
// reading the text. The opening quotation mark is the low one and the closing one the high one,
// and neither needs a backslash.
const char* const kPolish[] = {
    "Witamy w Plumfield!",
    "Dziękujemy, że wybrałeś grę Plumfield. Pobierając, instalując lub uruchamiając "
    "tę grę albo korzystając z innej aplikacji, strony internetowej lub usługi "
    "oferowanej przez Plumfield (łącznie „Usługi”), zgadzasz się przestrzegać "
    "niniejszych Warunków korzystania z usług oraz wszystkich zasad, do których się "
    "one odwołują. Przeczytaj je uważnie, zanim zaczniesz grać. Jeśli nie zgadzasz "
    "się z którąkolwiek częścią tych warunków, nie korzystaj z Usług. Jeśli w swoim "
    "kraju jesteś osobą niepełnoletnią, przeczytaj te warunki razem z rodzicem lub "
    "opiekunem, który akceptuje je w Twoim imieniu i odpowiada za sposób, w jaki "
    "korzystasz z Usług.",
    "Prywatność",
    "Twoja prywatność jest dla nas ważna i zbieramy tylko to, czego potrzebujemy, "
    "aby gra działała dobrze. Podczas gry możemy zbierać ograniczone informacje o "
    "Twoim urządzeniu i o tym, jak korzystasz z Usług, w szczególności:",
    "(I) informacje techniczne, takie jak model urządzenia, wersja systemu "
    "operacyjnego, ustawienia języka, rozmiar ekranu i anonimowy identyfikator "
    "reklamowy;",
    "(II) informacje o grze, takie jak rozegrane poziomy, wyniki, postępy, zdobyte "
    "osiągnięcia oraz czas spędzony w poszczególnych częściach gry;",
    "(III) wszelkie informacje, które sam nam przekażesz, na przykład adres e-mail "
    "i treść wiadomości, gdy piszesz do naszego zespołu wsparcia.",
    "Informacje zbiorcze",
    "Możemy łączyć informacje o wielu graczach w zbiorcze statystyki, które nie "
    "pozwalają zidentyfikować żadnej osoby, na przykład liczbę graczy w danym "
    "kraju, najpopularniejszą minigrę albo średni czas ukończenia poziomu. "
    "Informacje zbiorcze mogą być wykorzystywane w każdym zgodnym z prawem celu i "
    "udostępniane naszym partnerom. Nigdy nie zawierają Twojego imienia ani danych "
    "kontaktowych.",
    "Do czego je wykorzystujemy",
    "Zebrane informacje wykorzystujemy, aby obsługiwać i ulepszać Usługi, naprawiać "
    "błędy i awarie, rozumieć, które funkcje podobają się graczom, dbać o uczciwą "
    "grę dla wszystkich, odpowiadać na Twoje pytania oraz pokazywać reklamy i "
    "oferty, które mogą Cię zainteresować. Nie sprzedajemy informacji pozwalających "
    "Cię zidentyfikować i przechowujemy je tylko tak długo, jak jest to potrzebne "
    "do tych celów.",
    "Serwery reklamowe",
    "Usługi są bezpłatne, ponieważ wyświetlają reklamy. Reklamy dostarczają serwery "
    "reklamowe innych firm, które mogą zapisywać lub odczytywać pliki cookie, "
    "stosować podobne technologie i korzystać z identyfikatora reklamowego Twojego "
    "urządzenia, aby mierzyć skuteczność reklam i wybierać te, które widzisz. "
    "Działania tych firm podlegają ich własnym politykom prywatności, a nie tym "
    "warunkom, i Plumfield nie ma na nie wpływu. W każdej chwili możesz ograniczyć "
    "śledzenie reklam lub zresetować identyfikator reklamowy w ustawieniach "
    "urządzenia.",
    "Wykorzystanie informacji o klientach",
    "Plumfield może ujawnić informacje o Tobie, jeśli wymaga tego prawo lub jeśli w "
    "dobrej wierze uzna, że jest to konieczne do wypełnienia obowiązków prawnych, "
    "ochrony praw, mienia lub bezpieczeństwa Plumfield, graczy albo innych osób, "
    "lub w związku z połączeniem albo sprzedażą naszej firmy. Poza tymi przypadkami "
    "udostępniamy je tylko usługodawcom, którzy pracują dla nas, na przykład firmom "
    "hostingowym i analitycznym, zobowiązanym do zachowania poufności i korzystania "
    "z nich wyłącznie zgodnie z naszymi poleceniami.",
    "Własność treści",
    "Wszystkie treści Usług, w tym gry, postacie, nazwy, grafiki, muzyka, dźwięki, "
    "teksty, oprogramowanie i znaki towarowe, należą do Plumfield lub jej "
    "licencjodawców i są chronione prawem autorskim oraz innymi przepisami. "
    "Udzielamy Ci osobistej, ograniczonej, niewyłącznej, niezbywalnej i odwołalnej "
    "licencji na korzystanie z Usług w celach własnej, niekomercyjnej rozrywki. Nie "
    "otrzymujesz żadnych innych praw, a wszystkie prawa, które nie zostały wyraźnie "
    "przyznane, zastrzega Plumfield.",
    "Ograniczenia korzystania",
    "Zobowiązujesz się korzystać z Usług wyłącznie zgodnie z ich przeznaczeniem, "
    "tymi warunkami i prawem. W szczególności zobowiązujesz się nie:",
    "(I) kopiować, modyfikować, wynajmować, wypożyczać, sprzedawać ani "
    "rozpowszechniać Usług lub ich części ani tworzyć na ich podstawie innych "
    "utworów;",
    "(II) dekompilować Usług, poddawać ich inżynierii wstecznej ani próbować "
    "wydobyć ich kodu źródłowego, a także nie używać kodów, botów ani "
    "niedozwolonych programów zmieniających grę;",
    "(III) wykorzystywać Usług w celach komercyjnych ani w sposób, który szkodzi "
    "Plumfield, innym graczom lub komukolwiek innemu.",
    "Zmiany warunków",
    "Plumfield może w każdej chwili zmienić te warunki, na przykład z powodu nowych "
    "funkcji, nowych gier lub zmian w prawie. Najnowsza wersja jest zawsze dostępna "
    "w Usługach, a o ważnych zmianach możemy informować komunikatem w grze. Dalsze "
    "korzystanie z Usług po wejściu zmiany w życie oznacza akceptację "
    "zaktualizowanych warunków. Jeśli się z nimi nie zgadzasz, musisz przestać "
    "korzystać z Usług.",
    "Bezpieczeństwo konta",
    "Jeśli Usługi pozwalają założyć konto lub połączyć profil, odpowiadasz za "
    "ochronę swoich danych logowania i za wszystko, co dzieje się na Twoim koncie. "
    "Natychmiast daj nam znać, jeśli podejrzewasz, że ktoś użył Twojego konta bez "
    "pozwolenia. Plumfield nigdy nie poprosi Cię o hasło. Nie udostępniaj swojego "
    "konta i nie kupuj, nie sprzedawaj ani nie wymieniaj kont, postępów ani "
    "przedmiotów wirtualnych poza Usługami.",
    "Zachowanie członków",
    "Odpowiadasz za swoje zachowanie podczas korzystania z Usług. Zobowiązujesz się "
    "nie nękać, nie zastraszać i nie obrażać innych graczy, nie publikować treści "
    "niezgodnych z prawem, nienawistnych ani obscenicznych, nie podszywać się pod "
    "inne osoby oraz nie zakłócać normalnego działania Usług ani naszych serwerów. "
    "Traktuj innych graczy i nasz zespół z życzliwością i szacunkiem, jakich sam "
    "oczekujesz.",
    "Zakończenie świadczenia usług",
    "Plumfield może zawiesić lub zakończyć Twój dostęp do Usług, w całości lub w "
    "części, w dowolnym momencie i bez uprzedzenia, jeśli naruszysz te warunki lub "
    "jeśli postanowimy przestać oferować Usługi. Możesz w każdej chwili przestać "
    "korzystać z Usług, odinstalowując grę. Wraz z końcem dostępu wygasa Twoja "
    "licencja, a postępy lub przedmioty wirtualne na Twoim koncie mogą przepaść. "
    "Części dotyczące własności, ograniczeń korzystania i decyzji personelu "
    "obowiązują również po zakończeniu.",
    "Decyzje personelu",
    "Personel Plumfield ma ostatnie słowo we wszystkich sprawach, których te "
    "warunki wyraźnie nie regulują, w tym co do sposobu stosowania zasad w "
    "konkretnym przypadku. Zawsze staramy się działać uczciwie i rozsądnie, a nasz "
    "zespół wsparcia chętnie odpowie na Twoje pytania dotyczące tych warunków. "
    "Dziękujemy za grę i życzymy dobrej zabawy!",
};

// The text mixes Cyrillic with the company's name in Latin letters, so whatever draws it needs
// both scripts in one string. In UTF-8 a Cyrillic letter takes two bytes, so the size of the
// string that body() returns is well above its number of characters. The title shows the scale: 26
// letters and two spaces make 28 characters but 54 bytes. Cutting or wrapping this text by byte
// position could split a letter in half.
const char* const kRussian[] = {
    "Добро пожаловать в Plumfield!",
    "Спасибо, что выбрали игру от Plumfield. Загружая, устанавливая или запуская "
    "эту игру, а также пользуясь любым другим приложением, сайтом или сервисом "
    "Plumfield (вместе — «Сервисы»), вы соглашаетесь соблюдать настоящие Условия "
    "предоставления услуг и все правила, на которые они ссылаются. Пожалуйста, "
    "внимательно прочитайте их, прежде чем начать игру. Если вы не согласны с "
    "какой-либо частью этих условий, не пользуйтесь Сервисами. Если в вашей стране "
    "вы ещё не достигли совершеннолетия, прочитайте эти условия вместе с родителем "
    "или опекуном, который принимает их от вашего имени и отвечает за то, как вы "
    "пользуетесь Сервисами.",
    "Конфиденциальность",
    "Ваша конфиденциальность важна для нас, и мы собираем только то, что нужно для "
    "хорошей игры. Во время игры мы можем собирать ограниченные сведения о вашем "
    "устройстве и о том, как вы пользуетесь Сервисами, в частности:",
    "(I) технические сведения: модель устройства, версию операционной системы, "
    "язык, размер экрана и анонимный рекламный идентификатор;",
    "(II) игровые сведения: пройденные уровни, ваши очки, прогресс, полученные "
    "достижения и время, проведённое в каждой части игры;",
    "(III) любые сведения, которые вы сами решите нам сообщить, например адрес "
    "электронной почты и текст письма в нашу службу поддержки.",
    "Обобщённые сведения",
    "Мы можем объединять сведения о многих игроках в обобщённую статистику, по "
    "которой нельзя узнать отдельного человека, например число игроков в стране, "
    "самую популярную мини-игру или среднее время прохождения уровня. Обобщённые "
    "сведения могут использоваться в любых законных целях и передаваться нашим "
    "партнёрам. Они никогда не содержат вашего имени или контактных данных.",
    "Для чего мы их используем",
    "Мы используем собранные сведения, чтобы обеспечивать работу Сервисов и "
    "улучшать их, исправлять ошибки и сбои, понимать, какие функции нравятся "
    "игрокам, сохранять честность игры для всех, отвечать на ваши вопросы и "
    "показывать рекламу и предложения, которые могут вас заинтересовать. Мы не "
    "продаём сведения, по которым можно установить вашу личность, и храним их лишь "
    "столько, сколько нужно для этих целей.",
    "Рекламные серверы",
    "Сервисы бесплатны, потому что в них показывается реклама. Её доставляют "
    "рекламные серверы сторонних компаний, которые могут сохранять или читать файлы "
    "cookie, применять похожие технологии и рекламный идентификатор вашего "
    "устройства, чтобы оценивать эффективность рекламы и выбирать объявления, "
    "которые вы видите. Деятельность этих компаний регулируется их собственными "
    "политиками конфиденциальности, а не настоящими условиями, и Plumfield не может "
    "на неё влиять. Вы в любой момент можете ограничить отслеживание рекламы или "
    "сбросить рекламный идентификатор в настройках устройства.",
    "Использование сведений о клиентах",
    "Plumfield может раскрыть сведения о вас, если этого требует закон или если мы "
    "добросовестно считаем это необходимым для исполнения юридических обязанностей, "
    "защиты прав, имущества или безопасности Plumfield, игроков или общества, а "
    "также в связи со слиянием или продажей нашей компании. В остальных случаях "
    "сведения передаются только подрядчикам, которые работают на нас, например "
    "компаниям, обеспечивающим хостинг и аналитику, и которые обязаны хранить их в "
    "тайне и использовать только по нашим указаниям.",
    "Права на контент",
    "Весь контент Сервисов, включая игры, персонажей, названия, иллюстрации, "
    "музыку, звуки, тексты, программы и товарные знаки, принадлежит Plumfield или "
    "её лицензиарам и охраняется авторским правом и другими законами. Мы "
    "предоставляем вам личную, ограниченную, неисключительную, непередаваемую и "
    "отзывную лицензию на использование Сервисов для собственного некоммерческого "
    "развлечения. Никаких других прав вам не предоставляется, и все права, не "
    "предоставленные явно, сохраняются за Plumfield.",
    "Ограничения использования",
    "Вы обязуетесь пользоваться Сервисами только по назначению, в соответствии с "
    "этими условиями и законом. В частности, вы обязуетесь не:",
    "(I) копировать, изменять, сдавать в аренду, одалживать, продавать или "
    "распространять Сервисы или их части, а также создавать на их основе другие "
    "произведения;",
    "(II) декомпилировать Сервисы, проводить их обратную разработку или пытаться "
    "извлечь их исходный код, а также использовать читы, ботов или неразрешённые "
    "программы, изменяющие игру;",
    "(III) использовать Сервисы в коммерческих целях или так, чтобы это вредило "
    "Plumfield, другим игрокам или кому-либо ещё.",
    "Изменение условий",
    "Plumfield может изменить эти условия в любое время, например в связи с новыми "
    "функциями, новыми играми или изменениями законодательства. Последняя версия "
    "всегда доступна в Сервисах, а о важных изменениях мы можем сообщить "
    "уведомлением в игре. Продолжая пользоваться Сервисами после вступления "
    "изменений в силу, вы принимаете обновлённые условия. Если вы с ними не "
    "согласны, прекратите пользоваться Сервисами.",
    "Безопасность аккаунта",
    "Если Сервисы позволяют создать аккаунт или привязать профиль, вы отвечаете за "
    "сохранность своих данных для входа и за все действия в своём аккаунте. Сразу "
    "сообщите нам, если считаете, что кто-то воспользовался вашим аккаунтом без "
    "разрешения. Plumfield никогда не попросит у вас пароль. Не передавайте свой "
    "аккаунт другим и не покупайте, не продавайте и не обменивайте аккаунты, "
    "прогресс или виртуальные предметы вне Сервисов.",
    "Поведение участников",
    "Вы отвечаете за своё поведение при использовании Сервисов. Вы обязуетесь не "
    "преследовать, не запугивать и не оскорблять других игроков, не публиковать "
    "незаконные, разжигающие ненависть или непристойные материалы, не выдавать себя "
    "за другого человека и не мешать нормальной работе Сервисов и наших серверов. "
    "Относитесь к другим игрокам и нашей команде с той же добротой и уважением, "
    "которых ждёте сами.",
    "Прекращение обслуживания",
    "Plumfield может приостановить или прекратить ваш доступ к Сервисам полностью "
    "или частично в любое время и без предупреждения, если вы нарушите эти условия "
    "или если мы решим больше не предоставлять Сервисы. Вы можете в любой момент "
    "перестать пользоваться Сервисами, удалив игру. С прекращением доступа "
    "прекращается и ваша лицензия, а прогресс или виртуальные предметы в вашем "
    "аккаунте могут быть утрачены. Разделы о правах на контент, ограничениях "
    "использования и решениях персонала продолжают действовать и после прекращения.",
    "Решения персонала",
    "Персонал Plumfield имеет последнее слово по любому вопросу, который прямо не "
    "урегулирован этими условиями, в том числе о том, как применять правила в "
    "конкретном случае. Мы всегда стараемся действовать честно и разумно, а наша "
    "служба поддержки с радостью ответит на ваши вопросы об этих условиях. Спасибо, "
    "что играете, и приятной игры!",
};

// Suffixes follow the company's name after an apostrophe and change with the sentence and with the
// sound of the name, so another name cannot simply be pasted in. The title in the introduction
// carries such a suffix as well. Turkish has a dotted and a dotless i, each with its own capital,
// so converting these headings to upper case with general rules gives wrong letters. In the list
// at 19 to 21 the negation stands in the lead-in at 18, and the items themselves stay positive.
const char* const kTurkish[] = {
    "Plumfield'e hoş geldiniz!",
    "Plumfield tarafından yapılan bir oyunu seçtiğiniz için teşekkür ederiz. Bu "
    "oyunu indirerek, yükleyerek veya oynayarak ya da Plumfield'in sunduğu başka "
    "bir uygulamayı, web sitesini veya hizmeti kullanarak (hepsi birlikte "
    "\"Hizmetler\"), bu Hizmet Şartları'na ve burada atıfta bulunulan tüm kurallara "
    "bağlı kalmayı kabul etmiş olursunuz. Lütfen oynamaya başlamadan önce bu "
    "şartları dikkatle okuyun. Bu şartların herhangi bir bölümünü kabul "
    "etmiyorsanız Hizmetleri kullanmayın. Yaşadığınız yerde reşit değilseniz bu "
    "şartları, sizin adınıza kabul eden ve Hizmetleri kullanımınızdan sorumlu olan "
    "bir ebeveyniniz veya vasinizle birlikte okuyun.",
    "Gizlilik",
    "Gizliliğiniz bizim için önemlidir ve yalnızca iyi bir oyun sunmak için "
    "gerekenleri toplarız. Oyun oynarken cihazınız ve Hizmetleri nasıl "
    "kullandığınız hakkında sınırlı bilgiler toplayabiliriz, özellikle:",
    "(I) cihaz modeli, işletim sistemi sürümü, dil ayarı, ekran boyutu ve anonim "
    "bir reklam kimliği gibi teknik bilgiler;",
    "(II) oynadığınız seviyeler, puanlarınız, ilerlemeniz, kazandığınız başarımlar "
    "ve oyunun her bölümünde geçirdiğiniz süre gibi oyun bilgileri;",
    "(III) kendi isteğinizle bize verdiğiniz her türlü bilgi, örneğin destek "
    "ekibimize yazdığınızda e-posta adresiniz ve mesajınız.",
    "Toplu Bilgiler",
    "Birçok oyuncunun bilgilerini, hiç kimseyi tek başına tanımlamayan toplu "
    "istatistikler hâlinde birleştirebiliriz; örneğin bir ülkedeki oyuncu sayısı, "
    "en sevilen mini oyun ya da bir seviyeyi bitirmenin ortalama süresi. Toplu "
    "bilgiler her türlü yasal amaçla kullanılabilir ve iş ortaklarımızla "
    "paylaşılabilir. Bu bilgiler hiçbir zaman adınızı veya iletişim bilgilerinizi "
    "içermez.",
    "Bilgileri Ne İçin Kullanıyoruz",
    "Topladığımız bilgileri Hizmetleri çalıştırmak ve geliştirmek, hataları ve "
    "çökmeleri gidermek, oyuncuların hangi özellikleri sevdiğini anlamak, oyunu "
    "herkes için adil tutmak, sorularınızı yanıtlamak ve ilginizi çekebilecek "
    "reklamları ve teklifleri göstermek için kullanırız. Kimliğinizi ortaya koyan "
    "bilgileri satmayız ve bunları yalnızca bu amaçlar için gerektiği sürece "
    "saklarız.",
    "Reklam Sunucuları",
    "Hizmetler reklam gösterdiği için ücretsizdir. Bu reklamlar, reklamların ne "
    "kadar başarılı olduğunu ölçmek ve size hangi reklamların gösterileceğini "
    "seçmek için çerez yerleştirebilen veya okuyabilen, benzer teknolojiler ve "
    "cihazınızın reklam kimliğini kullanabilen üçüncü taraf reklam sunucuları "
    "tarafından sunulur. Bu şirketlerin uygulamaları bu şartlara değil, kendi "
    "gizlilik politikalarına tabidir ve Plumfield'in bunlar üzerinde hiçbir "
    "denetimi yoktur. Cihazınızın ayarlarından reklam takibini dilediğiniz zaman "
    "sınırlayabilir veya reklam kimliğinizi sıfırlayabilirsiniz.",
    "Müşteri Bilgilerinin Kullanımı",
    "Plumfield, yasaların gerektirmesi hâlinde ya da yasal yükümlülükleri yerine "
    "getirmek, Plumfield'in, oyuncuların veya kamunun haklarını, mülkünü ya da "
    "güvenliğini korumak için gerekli olduğuna iyi niyetle inandığında veya "
    "şirketimizin birleşmesi ya da satışı sırasında sizinle ilgili bilgileri "
    "açıklayabilir. Bunun dışında bilgileriniz yalnızca barındırma ve analiz "
    "şirketleri gibi bizim için çalışan, bu bilgileri gizli tutmak ve yalnızca "
    "talimatlarımıza göre kullanmakla yükümlü hizmet sağlayıcılarla paylaşılır.",
    "İçeriğin Mülkiyeti",
    "Oyunlar, karakterler, adlar, çizimler, müzikler, sesler, metinler, yazılımlar "
    "ve markalar dâhil olmak üzere Hizmetlerin tüm içeriği Plumfield'e veya lisans "
    "verenlerine aittir ve telif hakkı ile diğer yasalarla korunur. Size, "
    "Hizmetleri kendi ticari olmayan eğlenceniz için kullanmanız amacıyla kişisel, "
    "sınırlı, münhasır olmayan, devredilemez ve geri alınabilir bir lisans "
    "veriyoruz. Size başka hiçbir hak verilmez ve açıkça verilmeyen tüm haklar "
    "Plumfield'e aittir.",
    "Kullanım Sınırlamaları",
    "Hizmetleri yalnızca amacına uygun olarak, bu şartlara ve yasalara uygun "
    "biçimde kullanmayı kabul edersiniz. Özellikle şunları yapmamayı kabul "
    "edersiniz:",
    "(I) Hizmetleri veya herhangi bir bölümünü kopyalamak, değiştirmek, kiralamak, "
    "ödünç vermek, satmak veya dağıtmak ya da bunlara dayalı eserler oluşturmak;",
    "(II) Hizmetleri kaynak koda dönüştürmek, tersine mühendislik uygulamak veya "
    "kaynak kodunu elde etmeye çalışmak ya da oyunu değiştiren hile, bot veya "
    "izinsiz yazılımlar kullanmak;",
    "(III) Hizmetleri ticari amaçlarla ya da Plumfield'e, diğer oyunculara veya "
    "başka birine zarar verecek şekilde kullanmak.",
    "Şartlarda Yapılacak Değişiklikler",
    "Plumfield bu şartları, örneğin yeni özellikler, yeni oyunlar veya yasalardaki "
    "değişiklikler nedeniyle, dilediği zaman değiştirebilir. En güncel sürüm her "
    "zaman Hizmetler içinde bulunur ve önemli değişiklikleri oyun içindeki bir "
    "bildirimle size duyurabiliriz. Bir değişiklik yürürlüğe girdikten sonra "
    "Hizmetleri kullanmaya devam ederseniz güncellenen şartları kabul etmiş "
    "olursunuz. Kabul etmiyorsanız Hizmetleri kullanmayı bırakmalısınız.",
    "Hesap Güvenliği",
    "Hizmetler bir hesap oluşturmanıza veya bir profil bağlamanıza izin veriyorsa, "
    "giriş bilgilerinizi korumaktan ve hesabınızdaki tüm etkinliklerden siz "
    "sorumlusunuz. Başka birinin hesabınızı izinsiz kullandığını düşünüyorsanız "
    "hemen bize bildirin. Plumfield sizden asla şifrenizi istemez. Hesabınızı "
    "başkalarıyla paylaşmayın ve Hizmetlerin dışında hesap, ilerleme veya sanal "
    "eşya alıp satmayın ya da takas etmeyin.",
    "Üye Davranışları",
    "Hizmetleri kullanırken kendi davranışlarınızdan siz sorumlusunuz. Diğer "
    "oyuncuları taciz etmemeyi, tehdit etmemeyi veya onları incitmemeyi; yasa dışı, "
    "nefret içeren veya müstehcen içerik paylaşmamayı; başka biri gibi davranmamayı "
    "ve Hizmetlerin ya da sunucularımızın olağan işleyişini bozmamayı kabul "
    "edersiniz. Diğer oyunculara ve ekibimize, kendinize gösterilmesini istediğiniz "
    "nezaket ve saygıyla davranın.",
    "Hizmetin Sona Ermesi",
    "Plumfield, bu şartları ihlal etmeniz veya Hizmetleri sunmayı bırakmaya karar "
    "vermemiz hâlinde Hizmetlere erişiminizi tamamen ya da kısmen, herhangi bir "
    "zamanda ve haber vermeksizin askıya alabilir veya sona erdirebilir. Oyunu "
    "kaldırarak Hizmetleri dilediğiniz zaman kullanmayı bırakabilirsiniz. "
    "Erişiminiz sona erdiğinde lisansınız da sona erer ve hesabınızdaki ilerleme "
    "veya sanal eşyalar kaybolabilir. Mülkiyet, kullanım sınırlamaları ve personel "
    "takdiri ile ilgili bölümler sona ermeden sonra da geçerliliğini korur.",
    "Personel Takdiri",
    "Plumfield personeli, bu şartlarda açıkça düzenlenmeyen her konuda, kuralların "
    "belirli bir durumda nasıl uygulanacağı da dâhil olmak üzere, son sözü söyler. "
    "Her zaman adil ve makul davranmaya çalışırız ve destek ekibimiz bu şartlarla "
    "ilgili sorularınızı memnuniyetle yanıtlar. Oynadığınız için teşekkürler, iyi "
    "eğlenceler!",
};

// One language's row: what title() returns and what body() needs to build its text. It holds
// pointers only and owns nothing, so the title and the array must last as long as the row does.
// Here that is met because they are string literals and namespace-scope arrays. The order of the
// fields matters, since language() fills them by position.
struct Language {
    // The heading of the whole document, kept apart from the paragraphs. body() does not put it in
    // front of the text, so whoever shows the terms has to place it separately.
    const char* title;
    // Points at the first entry of a paragraph array. An entry is a whole paragraph, heading or
    // list item with no line break inside it, however many source lines it is spread over. The
    // array's length is lost in this pointer, which is why count travels with it.
    const char* const* lines;
    // Number of entries, 42 for Italian and 32 for each of the others. It counts neither bytes nor
    // the lines of the finished text: 32 entries with blank separators between them come out as 32
    // + 31 = 63 lines, while the 42 Italian entries come out as 42.
    std::size_t count;
    // True puts a line holding one space between neighbouring entries, false only a line break. It
    // applies to the whole body, so headings, paragraphs and list items are all spaced alike; a
    // language cannot have tight lists and open paragraphs at once.
    bool blankSeparators;
};

// Takes the array by reference so that the compiler works out N from it. The count in a row
// therefore follows the array when entries are added or removed, and no number has to be kept up
// by hand. A plain pointer would not match this parameter and would fail to compile. Being
// constexpr, it lets the compiler fill kLanguages in advance, so the table is ready even for code
// that runs while other static objects are being constructed.
template <std::size_t N>
constexpr Language language(const char* title, const char* const (&lines)[N], bool blanks) {
    // Filled in field order: title, lines, count, blankSeparators. The array turns into a pointer
    // to its first entry at this point, and N is the only record of its length from here on. N
    // counts whatever the compiler sees as separate entries. If the comma between two paragraphs
    // is left out, neighbouring literals merge into one, N drops from 32 to 31, and the text still
    // compiles with those two paragraphs run together.
    return {title, lines, N, blanks};
}

// The position of a row is the language index that callers pass: 0 is English, 4 Italian and 11
// Turkish. Reordering rows changes what existing indexes mean, so a new language belongs at the
// end, together with a larger LANGUAGES. With LANGUAGES below the number of rows this does not
// compile. Above it, the extra rows would be filled with zeros and have a null title, from which
// table() must not build a string, so the two have to be equal. The compiler does not check that a
// title and an array on one row are in the same language.
const Language kLanguages[TarrowbyAndroid_TermsText::LANGUAGES] = {
    language("Terms of Service", kEnglish, true),
    language("Condiciones del servicio", kSpanish, true),
    language("Conditions d'utilisation", kFrench, true),
    language("Nutzungsbedingungen", kGerman, true),
    language("Termini di servizio", kItalian, false),
    language("Gebruiksvoorwaarden", kDutch, true),
    language("Termos de serviço", kPortuguese, true),
    language("Användarvillkor", kSwedish, true),
    language("Ketentuan Layanan", kIndonesian, true),
    language("Warunki korzystania z usług", kPolish, true),
    language("Условия предоставления услуг", kRussian, true),
    language("Hizmet Şartları", kTurkish, true),
};

}  // namespace

// Gives a pointer to a literal that lives as long as the program, so the caller may keep it and
// must not free it. An index outside the table also gets a literal and not a null pointer, so the
// result can be turned into a std::string without a check.
const char* TarrowbyAndroid_TermsText::title(int language) {
    // The index is a signed int and plain array access is unchecked, so both ends are tested
    // before the lookup. -1 and LANGUAGES itself are refused, while 0 and LANGUAGES - 1 are the
    // first and last that pass.
    if (language < 0 || language >= LANGUAGES) return "";
    // Inside this method the name language means the parameter, which hides the helper template of
    // the same name that builds the rows. The same holds in body(), so the helper cannot be called
    // by its plain name in either.
    return kLanguages[language].title;
}

// Joins a language's paragraphs into one string that the caller owns. Nothing is cached: a call
// copies the whole text again, so code that shows it repeatedly, for example on each frame, should
// keep the result. The string ends with the last paragraph, with neither a title before it nor a
// line break after it.
std::string TarrowbyAndroid_TermsText::body(int language) {
    // Uses the same bounds as title(), so one index is either good for both or refused by both. An
    // index that is refused gives an empty string, which a caller cannot tell from a language
    // without entries; check the index beforehand if the difference matters.
    if (language < 0 || language >= LANGUAGES) return {};
    // A reference is enough, because the row lives in a constant table that outlasts the call. The
    // strings behind it are not copied here but only when they are appended below.
    const Language& l = kLanguages[language];
    std::string text;
    // Entries are taken in array order, so the order in the source is the order the player reads.
    // With a count of 0 the loop does not run and the result stays empty, without a stray
    // separator.
    for (std::size_t i = 0; i < l.count; ++i) {
        // The separator goes before each entry but the first, so three entries A, B and C give A,
        // separator, B, separator, C, with none at either end. The English body has 31 of them at
        // three characters, 93 in all; the Italian one has 41 single line breaks. The middle line
        // holds a space, so two line breaks never stand side by side, and code that splits the
        // text at an empty line would not find one. The conditional is evaluated first and its
        // result is appended.
        if (i > 0) text += l.blankSeparators ? "\n \n" : "\n";
        // Appends up to the terminating zero of the literal, so an entry cannot carry a zero
        // character in its middle; whatever followed it would be dropped. A null entry is not
        // allowed either, since the append has to read through the pointer to find the end.
        text += l.lines[i];
    }
    return text;
}

// Gives one pair per language, title first and body second, with the row number equal to the
// language index: rows[4] holds what title(4) and body(4) return. The pairs own their strings, so
// the caller may change or keep them without touching the table. Every call builds all the bodies
// again, which makes it the costliest of the three methods; for a single language call title() and
// body() instead.
std::vector<std::pair<std::string, std::string>> TarrowbyAndroid_TermsText::table() {
    std::vector<std::pair<std::string, std::string>> rows;
    // The loop stays within 0 and LANGUAGES - 1, so the range checks in title() and body() do not
    // trigger here and a row cannot be skipped. The title is copied from its literal into a new
    // string, whereas the body arrives as a temporary string that the pair can take over without
    // copying the text a second time.
    for (int i = 0; i < LANGUAGES; ++i) rows.emplace_back(title(i), body(i));
    return rows;
}
