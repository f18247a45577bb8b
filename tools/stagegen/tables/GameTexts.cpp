/*
 * Turns readable text keys into fixed numeric ids and files the matching translations in a string
 * table owned by the caller. The position of a key's row gives its id, and the row is copied over
 * when the key is first asked for, so rows that are never requested stay out. Texts whose ids the
 * game's code already fixes come from a separate table and are filed all at once. Both routes end
 * in one helper that writes a string for each language. The string table is the only state that
 * changes.
 */
#include "tools/stagegen/tables/GameTexts.h"

#include "tagdata/core/QXTagUID.h"
#include "tools/stagegen/layout/StageRecords.h"
#include "tools/stagegen/tables/CodeTexts.h"

#include <stdexcept>

namespace stagegen {

namespace {

// Number of the first row; row i gets 60001 + i, so "item.hint.name" is 60001 and
// "ui.locker.cancel", the seventeenth row, is 60017. Items, drops and offers use numbers of the
// same user, so this range has to stay clear of theirs, which end at 52105. Changing the base
// moves the id of every row, including the two that object templates name by id.
constexpr uint32_t kFirstTextNumber = 60001;

// One text in all its languages. The row stores no id, because its place in the table decides
// that.
struct TextEntry {
    // Compared exactly, including case. Keys have to be unique: the search stops at the first
    // match, so a second row with the same key would use up a number and never be found.
    std::string_view Key;
    // The position of a string decides its language: Korean first, English second, then Japanese,
    // simplified and traditional Chinese, and so on to Filipino. Two strings in the wrong order
    // still compile and simply show up under each other's language, so keep the order of the
    // existing rows when adding one.
    Translations Texts;
};

// Ids follow the order of this table, so new texts go at its end.
const TextEntry kTexts[] = {
    {"item.hint.name",
     {"힌트", "Hint", "ヒント", "提示", "提示", "Tipp", "Suggerimento", "Pista", "Indice", "Petunjuk", "Dica",
      "Gợi ý", "İpucu", "คำใบ้", "Подсказка", "संकेत", "Pahiwatig"}},
    {"item.hint.desc",
     {"타일 하나를 제자리에 놓아 줍니다.", "Puts one tile in its place on the board.",
      "タイルを1枚、正しい場所に置きます。", "将一块图块放到正确的位置。", "將一塊圖塊放到正確的位置。",
      "Legt ein Plättchen an seinen richtigen Platz.", "Mette una tessera al suo posto.",
      "Coloca una ficha en su sitio.", "Place une tuile au bon endroit.",
      "Menempatkan satu ubin di tempatnya.", "Coloca uma peça no lugar certo.",
      "Đặt một mảnh ghép vào đúng chỗ của nó.", "Bir taşı doğru yerine koyar.",
      "วางแผ่นภาพหนึ่งแผ่นลงในตำแหน่งที่ถูกต้อง", "Ставит одну плитку на её место.",
      "एक टाइल को उसकी सही जगह पर रख देता है।", "Inilalagay ang isang tile sa tamang puwesto nito."}},
    {"item.star.name",
     {"별", "Star", "スター", "星星", "星星", "Stern", "Stella", "Estrella", "Étoile", "Bintang", "Estrela",
      "Ngôi sao", "Yıldız", "ดาว", "Звезда", "तारा", "Bituin"}},
    {"item.star.desc",
     {"스테이지를 클리어하면 얻을 수 있습니다.", "Earned by clearing stages.",
      "ステージをクリアすると手に入ります。", "通过关卡即可获得。", "通過關卡即可獲得。",
      "Gibt es für jedes geschaffte Level.", "Si ottiene completando i livelli.",
      "Se consigue al superar niveles.", "S'obtient en terminant des niveaux.",
      "Didapat dengan menyelesaikan tahap.", "Ganhe ao concluir fases.", "Nhận được khi vượt qua màn chơi.",
      "Bölümleri geçerek kazanılır.", "ได้รับเมื่อผ่านด่าน", "Даётся за прохождение уровней.",
      "स्टेज पूरे करने पर मिलते हैं।", "Nakukuha sa pagtatapos ng mga stage."}},
    {"drop.hints.small",
     {"소형 힌트 팩", "Small Hint Pack", "ヒントパック（小）", "小提示包", "小提示包", "Kleines Tipp-Paket",
      "Pacchetto di suggerimenti piccolo", "Paquete pequeño de pistas", "Petit lot d'indices",
      "Paket Petunjuk Kecil", "Pacote pequeno de dicas", "Gói gợi ý nhỏ", "Küçük İpucu Paketi",
      "ชุดคำใบ้ขนาดเล็ก", "Малый набор подсказок", "छोटा संकेत पैक", "Maliit na Hint Pack"}},
    {"drop.hints.medium",
     {"힌트 팩", "Hint Pack", "ヒントパック", "提示包", "提示包", "Tipp-Paket", "Pacchetto di suggerimenti",
      "Paquete de pistas", "Lot d'indices", "Paket Petunjuk", "Pacote de dicas", "Gói gợi ý", "İpucu Paketi",
      "ชุดคำใบ้", "Набор подсказок", "संकेत पैक", "Hint Pack"}},
    {"drop.hints.large",
     {"대형 힌트 팩", "Big Hint Pack", "ヒントパック（大）", "大提示包", "大提示包", "Großes Tipp-Paket",
      "Pacchetto di suggerimenti grande", "Paquete grande de pistas", "Grand lot d'indices",
      "Paket Petunjuk Besar", "Pacote grande de dicas", "Gói gợi ý lớn", "Büyük İpucu Paketi",
      "ชุดคำใบ้ขนาดใหญ่", "Большой набор подсказок", "बड़ा संकेत पैक", "Malaking Hint Pack"}},
    {"drop.hints.bonus",
     {"보너스 힌트", "Bonus Hints", "ボーナスヒント", "额外提示", "額外提示", "Bonus-Tipps",
      "Suggerimenti bonus", "Pistas extra", "Indices bonus", "Petunjuk Bonus", "Dicas bônus", "Gợi ý thưởng",
      "Bonus İpuçları", "คำใบ้โบนัส", "Бонусные подсказки", "बोनस संकेत", "Bonus na Hint"}},
    {"drop.hints.thanks",
     {"감사 선물", "A Thank-You Gift", "お礼のプレゼント", "感谢礼物", "感謝禮物", "Ein Dankeschön",
      "Un regalo di ringraziamento", "Un regalo de agradecimiento", "Un cadeau pour vous remercier",
      "Hadiah Terima Kasih", "Um presente de agradecimento", "Quà cảm ơn", "Teşekkür Hediyesi", "ของขวัญขอบคุณ",
      "Подарок в знак благодарности", "धन्यवाद उपहार", "Regalong Pasasalamat"}},
    {"drop.hints.daily",
     {"오늘의 힌트", "Daily Hints", "今日のヒント", "每日提示", "每日提示", "Tipps des Tages",
      "Suggerimenti del giorno", "Pistas del día", "Indices du jour", "Petunjuk Harian", "Dicas do dia",
      "Gợi ý hằng ngày", "Günün İpuçları", "คำใบ้ประจำวัน", "Ежедневные подсказки", "दैनिक संकेत",
      "Pang-araw-araw na Hint"}},
    {"loading.tip.edges",
     {"길은 길과, 성벽은 성벽과 이어져야 해요.",
      "Roads always meet roads, and castle walls meet castle walls.", "道は道と、城壁は城壁とつながります。",
      "道路要接道路，城墙要接城墙。", "道路要接道路，城牆要接城牆。",
      "Straßen treffen immer auf Straßen, Burgmauern auf Burgmauern.",
      "Le strade si uniscono alle strade, le mura alle mura.",
      "Los caminos se unen con caminos y las murallas con murallas.",
      "Les routes rejoignent les routes, les remparts rejoignent les remparts.",
      "Jalan selalu bertemu jalan, tembok kastel bertemu tembok kastel.",
      "Estradas sempre se ligam a estradas, e muralhas a muralhas.",
      "Đường luôn nối với đường, tường thành nối với tường thành.",
      "Yollar yollarla, kale surları kale surlarıyla birleşir.",
      "ถนนต้องต่อกับถนน และกำแพงปราสาทต้องต่อกับกำแพงปราสาท",
      "Дорога всегда сходится с дорогой, а крепостная стена — со стеной.",
      "सड़क हमेशा सड़क से मिलती है और किले की दीवार किले की दीवार से।",
      "Ang daan ay laging dugtong sa daan, at ang pader ng kastilyo sa pader ng kastilyo."}},
    {"loading.tip.turn",
     {"이웃 타일과 맞을 때까지 타일을 돌려 보세요.", "Turn a tile until its edges fit its neighbours.",
      "隣のタイルと合うまで、タイルを回してみましょう。", "旋转图块，直到它的边与相邻图块吻合。",
      "旋轉圖塊，直到它的邊與相鄰圖塊吻合。", "Dreh ein Plättchen, bis seine Kanten zu den Nachbarn passen.",
      "Ruota una tessera finché i bordi non combaciano con quelle vicine.",
      "Gira una ficha hasta que sus bordes encajen con las de al lado.",
      "Tournez une tuile jusqu'à ce que ses bords s'accordent avec ses voisines.",
      "Putar ubin sampai sisinya cocok dengan ubin di sebelahnya.",
      "Gire a peça até as bordas combinarem com as vizinhas.",
      "Xoay mảnh ghép cho đến khi các cạnh khớp với mảnh bên cạnh.",
      "Kenarları komşularına uyana kadar taşı döndür.", "หมุนแผ่นภาพจนขอบเข้ากับแผ่นข้างเคียง",
      "Поворачивайте плитку, пока её края не совпадут с соседними.",
      "टाइल को तब तक घुमाएँ जब तक उसके किनारे पड़ोसी टाइलों से न मिल जाएँ।",
      "Paikutin ang tile hanggang tumugma ang mga gilid nito sa katabi."}},
    {"loading.tip.border",
     {"보드 가장자리에는 길이나 성벽이 아닌 풀밭이 와야 해요.",
      "The edge of the board takes only meadow, never a road or a wall.",
      "盤の端には、道や城壁ではなく草地が来ます。", "棋盘边缘只能是草地，不能是道路或城墙。",
      "棋盤邊緣只能是草地，不能是道路或城牆。",
      "Am Rand des Spielfelds liegt nur Wiese, nie Straße oder Mauer.",
      "Sul bordo del tabellone va solo prato, mai strade o mura.",
      "En el borde del tablero solo va pradera, nunca caminos ni murallas.",
      "Au bord du plateau, seulement de la prairie : jamais de route ni de rempart.",
      "Tepi papan hanya untuk padang rumput, bukan jalan atau tembok.",
      "Na borda do tabuleiro só vai campo, nunca estrada ou muralha.",
      "Rìa bàn chơi chỉ có đồng cỏ, không bao giờ có đường hay tường thành.",
      "Tahtanın kenarına yalnızca çayır gelir; yol ya da sur asla.",
      "ขอบกระดานต้องเป็นทุ่งหญ้าเท่านั้น ห้ามเป็นถนนหรือกำแพง",
      "На краю поля может быть только луг — ни дорог, ни стен.",
      "बोर्ड के किनारे पर सिर्फ़ घास का मैदान आता है, सड़क या दीवार कभी नहीं।",
      "Sa gilid ng board, damuhan lang ang puwede — hindi daan o pader."}},
    {"loading.tip.hint",
     {"막혔나요? 힌트를 쓰면 타일 하나가 제자리를 찾아가요.", "Stuck? A hint puts one tile in its place.",
      "行き詰まったら、ヒントでタイルを1枚正しい場所に置けます。", "卡住了？使用提示可以放好一块图块。",
      "卡關了嗎？使用提示可以放好一塊圖塊。", "Nicht weiter? Ein Tipp legt ein Plättchen an seinen Platz.",
      "Bloccato? Un suggerimento mette una tessera al suo posto.",
      "¿Atascado? Una pista coloca una ficha en su sitio.",
      "Coincé ? Un indice place une tuile au bon endroit.",
      "Buntu? Petunjuk akan menempatkan satu ubin di tempatnya.",
      "Travou? Uma dica coloca uma peça no lugar certo.",
      "Bí rồi à? Một gợi ý sẽ đặt một mảnh ghép vào đúng chỗ.",
      "Takıldın mı? Bir ipucu bir taşı yerine koyar.", "ติดอยู่ใช่ไหม? คำใบ้จะวางแผ่นภาพหนึ่งแผ่นให้ถูกที่",
      "Застряли? Подсказка поставит одну плитку на место.", "अटक गए? संकेत एक टाइल को उसकी सही जगह रख देता है।",
      "Naipit ka? Ilalagay ng hint ang isang tile sa tamang puwesto."}},
    {"loading.tip.fixed",
     {"고정된 타일은 이미 제자리에 있어요. 그 주위를 채워 보세요.",
      "A fixed tile is already in its place: build around it.",
      "固定されたタイルはもう正しい場所にあります。その周りを埋めましょう。",
      "固定的图块已在正确位置，围绕它来拼吧。", "固定的圖塊已在正確位置，圍繞它來拼吧。",
      "Ein festes Plättchen liegt schon richtig – bau drumherum.",
      "Una tessera fissa è già al suo posto: costruisci intorno a lei.",
      "Una ficha fija ya está en su sitio: construye a su alrededor.",
      "Une tuile fixe est déjà à sa place : construisez autour.",
      "Ubin yang terkunci sudah di tempatnya: susun di sekitarnya.",
      "Uma peça fixa já está no lugar: monte ao redor dela.",
      "Mảnh ghép cố định đã ở đúng chỗ: hãy xếp quanh nó.",
      "Sabit bir taş zaten yerindedir: etrafını tamamla.", "แผ่นภาพที่ถูกตรึงไว้อยู่ถูกที่แล้ว ต่อรอบ ๆ มันได้เลย",
      "Закреплённая плитка уже на своём месте — стройте вокруг неё.",
      "स्थिर टाइल पहले से सही जगह पर है: उसके आसपास जोड़ें।",
      "Nasa tamang puwesto na ang nakapirming tile: buuin ang paligid nito."}},
    {"ui.locker.wait",
     {"잠시만 기다려 주세요", "Please wait", "しばらくお待ちください", "请稍候", "請稍候", "Bitte warten",
      "Attendere prego", "Espera un momento", "Veuillez patienter", "Mohon tunggu", "Aguarde um momento",
      "Vui lòng chờ", "Lütfen bekleyin", "กรุณารอสักครู่", "Подождите, пожалуйста", "कृपया प्रतीक्षा करें",
      "Sandali lang po"}},
    {"ui.locker.cancel",
     {"취소", "Cancel", "キャンセル", "取消", "取消", "Abbrechen", "Annulla", "Cancelar", "Annuler", "Batal",
      "Cancelar", "Hủy", "İptal", "ยกเลิก", "Отмена", "रद्द करें", "Kanselahin"}},
};

// Texts that object templates name by id rather than a data record.
constexpr std::string_view kTemplateTextKeys[] = {"ui.locker.wait", "ui.locker.cancel"};

// Writes one text under a single id, once for each language. It does not look whether the id is
// already there; that choice is left to the callers, and Id and AddCodeTexts choose differently.
void FileText(QXTag::QXStringManager& strings, uint32_t id, const Translations& texts) {
    // The loop index serves both as column of the row and as language value. This works only while
    // the TranslateType values run from 0 in the same order as the columns: index 1 must be
    // English in both.
    for (size_t language = 0; language < kLanguageCount; ++language) {
        // The table holds its strings as constants, so a separate std::string is built for the
        // call.
        strings.SetText(static_cast<QXTag::TranslateType>(language), id, std::string(texts[language]));
    }
}

} // namespace

// Finds the row, derives the id from its position and files the text if the string table lacks it.
// The result does not depend on the order of calls or on what was filed before. For example,
// "drop.hints.daily" has index 9 and gets number 60010; the three daily drops all ask for it and
// receive the same id, but only the first request writes the translations.
uint32_t GameTexts::Id(std::string_view key) {
    // A plain search from the top is used because the index itself is needed for the id. Removing
    // or inserting a row shifts all rows below it: one placed ahead of "ui.locker.wait" would move
    // that text from 60016 to 60017. Data records pick up the new id when they are generated
    // again, but a template that names the old one does not.
    for (size_t i = 0; i < std::size(kTexts); ++i) {
        if (kTexts[i].Key != key) {
            continue;
        }
        // Built with the same user id as the UIDs in GameTables. The index is narrowed to 32 bits,
        // which is ample for a table of this size.
        const uint32_t id =
            QXTag::QXTagUID::MakeUid(StageRecords::UserId, kFirstTextNumber + static_cast<uint32_t>(i));
        // Repeated requests stop here, which makes Id cheap to call just to learn an id. The test
        // looks at the id alone, so a text that is already filed under it is left as it is,
        // whatever it says.
        if (!m_Strings.Contains(id)) {
            FileText(m_Strings, id, kTexts[i].Texts);
        }
        return id;
    }
    // Reached only when no row matches, so nothing has been filed by this call. The fill functions
    // in GameTables do not catch the exception: a mistyped key ends the fill at that record, with
    // the earlier records already stored.
    throw std::out_of_range("no text for the key");
}

// No data record asks for these keys, so the fill functions would never bring them in. Without
// this call the templates would name ids that this class has not filed.
void GameTexts::AddTemplateTexts() {
    for (std::string_view key : kTemplateTextKeys) {
        // The id is dropped on purpose, as only the filing matters here. Each key listed must also
        // have a row in kTexts, or Id throws. Calling the method twice does no harm, because Id
        // skips what is present.
        Id(key);
    }
}

// These entries carry complete ids, which are used unchanged: neither the user id nor a row number
// goes into them, so their order in the table has no influence.
void GameTexts::AddCodeTexts() {
    for (const CodeText& entry : kCodeTexts) {
        // Goes straight to the helper, without the check that Id makes, so each call sets all of
        // these texts again. The translations have the same type as those in kTexts and need the
        // same order of languages.
        FileText(m_Strings, entry.Id, entry.Texts);
    }
}

} // namespace stagegen
