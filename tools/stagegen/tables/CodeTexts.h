/*
 * Holds the fixed texts that the game's code looks up by number, as a table built at compile time.
 * Each row pairs an id with one text per language, and a text is found by taking the row with the
 * wanted id and then the slot of the wanted TranslateType. Ids come either from constants of the
 * popup and animation helpers or as plain numbers written in the row. The table has no fallback
 * between languages, so a text that is the same everywhere, such as the game's name, is still
 * written out in every slot.
 */
#pragma once

#include "screens/popup/QXPopupUtils.h"
#include "tagdata/strings/TranslateType.h"
#include "ui/helpers/QXValueAnimation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace stagegen {

// Works as a count only while Max_Count stays the last enumerator and the others run from 0
// without gaps. Every row is sized by it. With the 17 languages listed below, adding one at the
// end makes the arrays 18 long; the rows still compile, and their last slot is an empty view until
// a text is written. Inserting a language in the middle is worse: every later text then belongs to
// the wrong language, with no complaint from the compiler. Removing one makes the full rows fail
// to compile, as they have too many texts.
inline constexpr std::size_t kLanguageCount = static_cast<std::size_t>(QXTag::TranslateType::Max_Count);

// In the order of TranslateType: KOR ENG JPN ZH_HANS ZH_HANT DE IT ES FR ID PT_BR VI TR TH RU HI PHI.
using Translations = std::array<std::string_view, kLanguageCount>;

// A text the game's code asks for by a fixed id of its own.
struct CodeText {
    // The key of the row. Where a row uses a named constant, changing the constant changes both
    // sides together; where it uses a plain number, that number has to be kept equal by hand to
    // the one the asking code uses. The rows are grouped by topic and not sorted (502530 comes
    // after 654850), so a search must go through them all and cannot halve the range. Nothing in
    // the table rejects a repeated id. The braces do refuse a constant that does not fit 32
    // unsigned bits, such as a negative one.
    std::uint32_t Id;
    // Slot by language: in the first row Texts[1] is the English "Notice" and Texts[5] the German
    // "Hinweis". Mind the commas. Neighbouring literals without one are joined, which is how long
    // texts span several lines, like the consent question. A comma forgotten between two languages
    // would join them too, move every later text one slot forward and leave the last slot empty,
    // and it would still compile. The views point at string literals, which live as long as the
    // program, so copying a row copies no characters and its texts never dangle.
    Translations Texts;
};

// Every code that names a text by id adds it here, so the data set carries it
// in every language and the data set's test checks it.
inline constexpr CodeText kCodeTexts[] = {
    {QXPopupUtils::ErrorTitleTextId,
     {"알림", "Notice", "お知らせ", "提示", "提示", "Hinweis", "Avviso", "Aviso", "Information",
      "Pemberitahuan", "Aviso", "Thông báo", "Bildirim", "แจ้งเตือน", "Уведомление", "सूचना", "Paalala"}},
    {QXPopupUtils::StageLoadErrorTextId,
     {"스테이지를 불러오지 못했습니다. 다시 시도해 주세요.",
      "This stage could not be loaded. Please try again.",
      "ステージを読み込めませんでした。もう一度お試しください。", "无法载入关卡，请再试一次。",
      "無法載入關卡，請再試一次。", "Das Level konnte nicht geladen werden. Bitte versuche es noch einmal.",
      "Impossibile caricare il livello. Riprova.", "No se pudo cargar el nivel. Inténtalo de nuevo.",
      "Impossible de charger le niveau. Veuillez réessayer.", "Tahap tidak dapat dimuat. Silakan coba lagi.",
      "Não foi possível carregar a fase. Tente novamente.", "Không thể tải màn chơi. Vui lòng thử lại.",
      "Bölüm yüklenemedi. Lütfen tekrar deneyin.", "ไม่สามารถโหลดด่านได้ โปรดลองอีกครั้ง",
      "Не удалось загрузить уровень. Попробуйте ещё раз.", "स्टेज लोड नहीं हो सका। कृपया फिर से कोशिश करें।",
      "Hindi ma-load ang stage. Pakisubukang muli."}},
    // The purchase error: a message, then the failure's code after this label.
    {QXPopupUtils::PurchaseErrorTextId,
     {"구매 중 문제가 발생했습니다. 나중에 다시 시도해 주세요.",
      "Something went wrong with your purchase. Please try again later.",
      "購入中に問題が発生しました。後でもう一度お試しください。", "购买时出现问题，请稍后再试。",
      "購買時出現問題，請稍後再試。",
      "Beim Kauf ist etwas schiefgelaufen. Bitte versuche es später noch einmal.",
      "Si è verificato un problema con l'acquisto. Riprova più tardi.",
      "Algo salió mal con tu compra. Inténtalo de nuevo más tarde.",
      "Un problème est survenu lors de votre achat. Veuillez réessayer plus tard.",
      "Terjadi masalah pada pembelianmu. Silakan coba lagi nanti.",
      "Algo deu errado com sua compra. Tente novamente mais tarde.",
      "Đã xảy ra sự cố với giao dịch mua của bạn. Vui lòng thử lại sau.",
      "Satın alma sırasında bir sorun oluştu. Lütfen daha sonra tekrar deneyin.",
      "เกิดปัญหากับการซื้อของคุณ โปรดลองอีกครั้งภายหลัง", "С покупкой что-то пошло не так. Попробуйте позже.",
      "आपकी खरीदारी में कुछ गड़बड़ हो गई। कृपया बाद में फिर से कोशिश करें।",
      "May nangyaring mali sa iyong pagbili. Pakisubukang muli mamaya."}},
    {QXPopupUtils::PurchaseErrorCodeTextId,
     {"오류 코드:", "Error code:", "エラーコード:", "错误代码:", "錯誤代碼:", "Fehlercode:", "Codice errore:",
      "Código de error:", "Code d'erreur :", "Kode kesalahan:", "Código de erro:", "Mã lỗi:", "Hata kodu:",
      "รหัสข้อผิดพลาด:", "Код ошибки:", "त्रुटि कोड:", "Error code:"}},
    // A purchase asked for before the store has registered the products.
    {511234,
     {"상점이 아직 준비되지 않았습니다. 잠시 후 다시 시도해 주세요.",
      "The store is not ready yet. Please try again in a moment.",
      "ストアの準備ができていません。しばらくしてからもう一度お試しください。",
      "商店尚未准备好，请稍后再试。", "商店尚未準備好，請稍後再試。",
      "Der Shop ist noch nicht bereit. Bitte versuche es gleich noch einmal.",
      "Il negozio non è ancora pronto. Riprova tra un momento.",
      "La tienda aún no está lista. Inténtalo de nuevo en un momento.",
      "La boutique n'est pas encore prête. Veuillez réessayer dans un instant.",
      "Toko belum siap. Silakan coba lagi sebentar lagi.",
      "A loja ainda não está pronta. Tente novamente em instantes.",
      "Cửa hàng chưa sẵn sàng. Vui lòng thử lại sau giây lát.",
      "Mağaza henüz hazır değil. Lütfen birazdan tekrar deneyin.", "ร้านค้ายังไม่พร้อม โปรดลองอีกครั้งในอีกสักครู่",
      "Магазин ещё не готов. Попробуйте снова через минуту.",
      "स्टोर अभी तैयार नहीं है। कृपया थोड़ी देर में फिर से कोशिश करें।",
      "Hindi pa handa ang tindahan. Pakisubukang muli mamaya."}},
    // A purchase that could not be completed.
    {602882,
     {"구매를 완료하지 못했습니다. 나중에 다시 시도해 주세요.",
      "The purchase could not be completed. Please try again later.",
      "購入を完了できませんでした。後でもう一度お試しください。", "无法完成购买，请稍后再试。",
      "無法完成購買，請稍後再試。",
      "Der Kauf konnte nicht abgeschlossen werden. Bitte versuche es später noch einmal.",
      "Impossibile completare l'acquisto. Riprova più tardi.",
      "No se pudo completar la compra. Inténtalo de nuevo más tarde.",
      "L'achat n'a pas pu être effectué. Veuillez réessayer plus tard.",
      "Pembelian tidak dapat diselesaikan. Silakan coba lagi nanti.",
      "Não foi possível concluir a compra. Tente novamente mais tarde.",
      "Không thể hoàn tất giao dịch mua. Vui lòng thử lại sau.",
      "Satın alma tamamlanamadı. Lütfen daha sonra tekrar deneyin.",
      "ไม่สามารถทำการซื้อให้เสร็จสิ้นได้ โปรดลองอีกครั้งภายหลัง", "Не удалось завершить покупку. Попробуйте позже.",
      "खरीदारी पूरी नहीं हो सकी। कृपया बाद में फिर से कोशिश करें।",
      "Hindi natapos ang pagbili. Pakisubukang muli mamaya."}},
    // The toast of a player who already owns everything the shop sells once.
    {633090,
     {"이미 모든 상품을 구매하셨습니다.", "You already own every purchase.",
      "すべての商品をすでに購入済みです。", "你已拥有全部商品。", "你已擁有全部商品。",
      "Du besitzt bereits alle Käufe.", "Possiedi già tutti gli acquisti.", "Ya tienes todas las compras.",
      "Vous possédez déjà tous les achats.", "Kamu sudah memiliki semua pembelian.",
      "Você já tem todas as compras.", "Bạn đã sở hữu tất cả các gói mua.",
      "Tüm satın alımlara zaten sahipsiniz.", "คุณมีรายการซื้อทั้งหมดแล้ว", "У вас уже есть все покупки.",
      "आपके पास पहले से सभी खरीदारी हैं।", "Nasa iyo na ang lahat ng nabili."}},
    // The question when a rewarded video is not ready: try again?
    {QXPopupUtils::YesNoResultTitleTextId,
     {"영상 준비 중", "Video not ready", "動画の準備中", "视频尚未就绪", "影片尚未就緒", "Video nicht bereit",
      "Video non pronto", "Video no disponible", "Vidéo pas prête", "Video belum siap",
      "Vídeo não está pronto", "Video chưa sẵn sàng", "Video hazır değil", "วิดีโอยังไม่พร้อม", "Видео не готово",
      "वीडियो तैयार नहीं है", "Hindi pa handa ang video"}},
    {QXPopupUtils::YesNoResultTextId,
     {"영상이 아직 준비되지 않았습니다. 다시 시도할까요?", "The video is not ready yet. Try again?",
      "動画の準備ができていません。もう一度試しますか？", "视频还没准备好，要再试一次吗？",
      "影片還沒準備好，要再試一次嗎？", "Das Video ist noch nicht bereit. Noch einmal versuchen?",
      "Il video non è ancora pronto. Riprovare?", "El video aún no está listo. ¿Intentarlo de nuevo?",
      "La vidéo n'est pas encore prête. Réessayer ?", "Video belum siap. Coba lagi?",
      "O vídeo ainda não está pronto. Tentar novamente?", "Video chưa sẵn sàng. Thử lại nhé?",
      "Video henüz hazır değil. Tekrar denensin mi?", "วิดีโอยังไม่พร้อม ลองอีกครั้งไหม?",
      "Видео ещё не готово. Попробовать снова?", "वीडियो अभी तैयार नहीं है। फिर से कोशिश करें?",
      "Hindi pa handa ang video. Subukang muli?"}},
    {QXValueAnimation::BestScoreTextId,
     {"최고 기록", "Best", "ベスト", "最佳", "最佳", "Bestwert", "Record", "Récord", "Record", "Terbaik",
      "Recorde", "Kỷ lục", "En iyi", "สถิติสูงสุด", "Рекорд", "सर्वश्रेष्ठ", "Pinakamataas"}},
    // The in-game HUD's restart question.
    {649474,
     {"스테이지를 처음부터 다시 시작할까요?", "Restart this stage from the beginning?",
      "ステージを最初からやり直しますか？", "要从头重新开始这一关吗？", "要從頭重新開始這一關嗎？",
      "Dieses Level von vorn beginnen?", "Ricominciare il livello dall'inizio?",
      "¿Reiniciar el nivel desde el principio?", "Recommencer le niveau depuis le début ?",
      "Mulai ulang tahap ini dari awal?", "Reiniciar a fase desde o começo?", "Chơi lại màn này từ đầu?",
      "Bölüme baştan başlansın mı?", "เริ่มด่านนี้ใหม่ตั้งแต่ต้นไหม?", "Начать уровень заново?",
      "क्या स्टेज को शुरू से फिर से खेलना है?", "Ulitin ang stage mula sa simula?"}},
    // The stage label of a daily stage.
    {652034,
     {"오늘의 퍼즐", "Daily Puzzle", "デイリーパズル", "每日拼图", "每日拼圖", "Tagesrätsel",
      "Puzzle del giorno", "Puzle del día", "Puzzle du jour", "Teka-teki Harian", "Quebra-cabeça do dia",
      "Câu đố hằng ngày", "Günlük Bulmaca", "ปริศนาประจำวัน", "Головоломка дня", "दैनिक पहेली",
      "Pang-araw-araw na Puzzle"}},
    // The word before a level number ("Level 12") on the HUD, the quick-start buttons and the clear popup.
    {539906,
     {"레벨", "Level", "レベル", "关卡", "關卡", "Level", "Livello", "Nivel", "Niveau", "Level", "Nível",
      "Màn", "Seviye", "ด่าน", "Уровень", "लेवल", "Level"}},
    // The popups' buttons.
    {793858,
     {"확인", "OK", "OK", "确定", "確定", "OK", "OK", "Aceptar", "OK", "OK", "OK", "OK", "Tamam", "ตกลง",
      "ОК", "ठीक है", "OK"}},
    {794114,
     {"예", "Yes", "はい", "是", "是", "Ja", "Sì", "Sí", "Oui", "Ya", "Sim", "Có", "Evet", "ใช่", "Да", "हाँ",
      "Oo"}},
    {794370,
     {"아니요", "No", "いいえ", "否", "否", "Nein", "No", "No", "Non", "Tidak", "Não", "Không", "Hayır", "ไม่",
      "Нет", "नहीं", "Hindi"}},
    {794626,
     {"닫기", "Close", "閉じる", "关闭", "關閉", "Schließen", "Chiudi", "Cerrar", "Fermer", "Tutup", "Fechar",
      "Đóng", "Kapat", "ปิด", "Закрыть", "बंद करें", "Isara"}},
    // The rating request.
    {794882,
     {"Vorlamere 평가하기", "Rate Vorlamere", "Vorlamereを評価", "为 Vorlamere 评分", "為 Vorlamere 評分",
      "Vorlamere bewerten", "Valuta Vorlamere", "Valora Vorlamere", "Noter Vorlamere", "Nilai Vorlamere",
      "Avalie Vorlamere", "Đánh giá Vorlamere", "Vorlamere'ı puanla", "ให้คะแนน Vorlamere",
      "Оцените Vorlamere", "Vorlamere को रेट करें", "I-rate ang Vorlamere"}},
    {795138,
     {"게임이 마음에 드시나요? 스토어에 평가를 남겨 주시면 큰 힘이 됩니다. 잠깐이면 충분해요.",
      "Do you enjoy the game? A rating in the store helps us a lot and takes only a moment.",
      "ゲームは楽しんでいただけていますか？ストアで評価していただけると大きな励みになります。すぐに終わります"
      "。",
      "喜欢这款游戏吗？在商店里给个评分对我们帮助很大，只需片刻。",
      "喜歡這款遊戲嗎？在商店裡給個評分對我們幫助很大，只需片刻。",
      "Gefällt dir das Spiel? Eine Bewertung im Store hilft uns sehr und dauert nur einen Moment.",
      "Ti piace il gioco? Una valutazione nello store ci aiuta molto e richiede solo un attimo.",
      "¿Te gusta el juego? Una valoración en la tienda nos ayuda mucho y solo lleva un momento.",
      "Le jeu vous plaît ? Une note dans la boutique nous aide beaucoup et ne prend qu'un instant.",
      "Suka dengan gimnya? Penilaian di toko sangat membantu kami dan hanya butuh sebentar.",
      "Está gostando do jogo? Uma avaliação na loja nos ajuda muito e leva só um instante.",
      "Bạn có thích trò chơi không? Một đánh giá trên cửa hàng giúp chúng tôi rất nhiều và chỉ mất một lát.",
      "Oyunu beğendin mi? Mağazada bir puan bize çok yardımcı olur ve yalnızca bir dakika sürer.",
      "ชอบเกมนี้ไหม? การให้คะแนนในร้านค้าช่วยเราได้มาก และใช้เวลาเพียงครู่เดียว",
      "Вам нравится игра? Оценка в магазине нам очень поможет и займёт всего минуту.",
      "क्या आपको गेम पसंद आ रहा है? स्टोर में रेटिंग देने से हमें बहुत मदद मिलती है और इसमें बस एक पल लगता है।",
      "Nagugustuhan mo ba ang laro? Malaking tulong sa amin ang rating sa store, at sandali lang ito."}},
    {795394,
     {"지금 평가하기", "Rate now", "今すぐ評価", "立即评分", "立即評分", "Jetzt bewerten", "Valuta ora",
      "Valorar ahora", "Noter maintenant", "Nilai sekarang", "Avaliar agora", "Đánh giá ngay", "Şimdi puanla",
      "ให้คะแนนเลย", "Оценить", "अभी रेट करें", "I-rate ngayon"}},
    {795650,
     {"나중에", "Later", "あとで", "稍后", "稍後", "Später", "Più tardi", "Más tarde", "Plus tard", "Nanti",
      "Mais tarde", "Để sau", "Sonra", "ไว้ทีหลัง", "Позже", "बाद में", "Mamaya"}},
    {795906,
     {"괜찮아요", "No, thanks", "結構です", "不用了，谢谢", "不用了，謝謝", "Nein, danke", "No, grazie",
      "No, gracias", "Non merci", "Tidak, terima kasih", "Não, obrigado", "Không, cảm ơn",
      "Hayır, teşekkürler", "ไม่ล่ะ ขอบคุณ", "Нет, спасибо", "नहीं, धन्यवाद", "Hindi, salamat"}},
    // The consent question: what the game keeps, and where.
    {796162,
     {"개인정보 보호", "Your privacy", "プライバシー", "隐私", "隱私", "Datenschutz", "Privacy", "Privacidad",
      "Confidentialité", "Privasi", "Privacidade", "Quyền riêng tư", "Gizlilik", "ความเป็นส่วนตัว",
      "Конфиденциальность", "गोपनीयता", "Privacy"}},
    {796418,
     {"Vorlamere는 진행 상황과 설정을 이 기기의 데이터 폴더에만 저장합니다. 서버, 광고 네트워크, 실제 결제를 "
      "사용하지 않습니다. 문제 신고는 메일 설정이 되어 있을 때만 메일로 기기 밖으로 전송됩니다. "
      "동의하시겠습니까?",
      "Vorlamere keeps your progress and settings only in its data folder on this device. It uses no server, "
      "no ad network and no real payments. A problem report leaves the device only by mail, and only once "
      "mail settings are set up. Do you agree?",
      "Vorlamereは進行状況と設定をこの端末のデータフォルダにのみ保存します。サーバー、広告ネットワーク、実際"
      "の支払いは使用しません。不具合の報告は、メール設定がある場合にのみメールで端末の外に送られます。同意し"
      "ますか？",
      "Vorlamere "
      "只把你的进度和设置保存在本设备的数据文件夹中。不使用服务器、广告网络或真实付款。问题报告只有在设置了邮"
      "件后才会通过邮件发出设备。你同意吗？",
      "Vorlamere "
      "只把你的進度和設定儲存在本裝置的資料夾中。不使用伺服器、廣告網路或真實付款。問題回報只有在設定了郵件後"
      "才會透過郵件送出裝置。你同意嗎？",
      "Vorlamere speichert deinen Fortschritt und deine Einstellungen nur im Datenordner dieses Geräts. Es "
      "nutzt keinen Server, kein Werbenetzwerk und keine echten Zahlungen. Ein Fehlerbericht verlässt das "
      "Gerät nur per E-Mail und nur, wenn E-Mail-Einstellungen eingerichtet sind. Stimmst du zu?",
      "Vorlamere salva progressi e impostazioni solo nella cartella dati di questo dispositivo. Non usa "
      "server, reti pubblicitarie né pagamenti reali. Una segnalazione di problemi lascia il dispositivo "
      "solo via e-mail, e solo se le impostazioni e-mail sono configurate. Accetti?",
      "Vorlamere guarda tu progreso y tus ajustes solo en su carpeta de datos de este dispositivo. No usa "
      "servidores, redes publicitarias ni pagos reales. Un informe de problemas sale del dispositivo solo "
      "por correo, y solo si el correo está configurado. ¿Aceptas?",
      "Vorlamere conserve votre progression et vos réglages uniquement dans son dossier de données sur cet "
      "appareil. Il n'utilise ni serveur, ni régie publicitaire, ni paiement réel. Un signalement de "
      "problème ne quitte l'appareil que par e-mail, et seulement si la messagerie est configurée. "
      "Acceptez-vous ?",
      "Vorlamere menyimpan progres dan pengaturan Anda hanya di folder datanya di perangkat ini. Tidak ada "
      "server, jaringan iklan, atau pembayaran sungguhan. Laporan masalah hanya keluar dari perangkat lewat "
      "email, dan hanya jika pengaturan email sudah diatur. Apakah Anda setuju?",
      "Vorlamere guarda seu progresso e suas configurações apenas na pasta de dados deste aparelho. Não usa "
      "servidor, rede de anúncios nem pagamentos reais. Um relatório de problema só sai do aparelho por "
      "e-mail, e apenas se o e-mail estiver configurado. Você concorda?",
      "Vorlamere chỉ lưu tiến trình và cài đặt của bạn trong thư mục dữ liệu trên thiết bị này. Trò chơi "
      "không dùng máy chủ, mạng quảng cáo hay thanh toán thật. Báo cáo sự cố chỉ rời thiết bị qua thư, và "
      "chỉ khi đã thiết lập thư. Bạn có đồng ý không?",
      "Vorlamere ilerlemeni ve ayarlarını yalnızca bu cihazdaki veri klasöründe tutar. Sunucu, reklam ağı ya "
      "da gerçek ödeme kullanmaz. Bir sorun bildirimi cihazdan yalnızca e-postayla ve yalnızca e-posta "
      "ayarları yapıldıysa çıkar. Kabul ediyor musun?",
      "Vorlamere เก็บความคืบหน้าและการตั้งค่าของคุณไว้ในโฟลเดอร์ข้อมูลบนอุปกรณ์นี้เท่านั้น ไม่ใช้เซิร์ฟเวอร์ เครือข่ายโฆษณา "
      "หรือการชำระเงินจริง รายงานปัญหาจะออกจากอุปกรณ์ทางอีเมลเท่านั้น และเฉพาะเมื่อตั้งค่าอีเมลไว้แล้ว คุณยอมรับหรือไม่?",
      "Vorlamere хранит ваш прогресс и настройки только в папке данных на этом устройстве. Игра не "
      "использует сервер, рекламную сеть и настоящие платежи. Отчёт о проблеме покидает устройство только по "
      "почте и только если почта настроена. Вы согласны?",
      "Vorlamere आपकी प्रगति और सेटिंग्स केवल इस डिवाइस के डेटा फ़ोल्डर में रखता है। यह कोई सर्वर, विज्ञापन नेटवर्क या असली "
      "भुगतान इस्तेमाल नहीं करता। समस्या की रिपोर्ट केवल ईमेल से और केवल तभी डिवाइस से बाहर जाती है जब ईमेल सेटिंग्स की गई "
      "हों। क्या आप सहमत हैं?",
      "Sa data folder lang ng device na ito itinatago ng Vorlamere ang iyong progreso at mga setting. Walang "
      "server, ad network, o totoong bayad. Lumalabas lang sa device ang ulat ng problema sa pamamagitan ng "
      "mail, at kapag naka-set up lang ang mail settings. Sumasang-ayon ka ba?"}},
    {796674,
     {"자세히 보기", "Learn more", "詳しく見る", "了解更多", "了解更多", "Mehr erfahren", "Scopri di più",
      "Más información", "En savoir plus", "Pelajari lebih lanjut", "Saiba mais", "Tìm hiểu thêm",
      "Daha fazla bilgi", "ดูเพิ่มเติม", "Подробнее", "और जानें", "Alamin pa"}},
    {796930,
     {"동의", "Agree", "同意する", "同意", "同意", "Zustimmen", "Accetto", "Acepto", "J'accepte", "Setuju",
      "Concordo", "Đồng ý", "Kabul et", "ยอมรับ", "Согласен", "सहमत हूँ", "Sang-ayon"}},
    {797186,
     {"동의 안 함", "Disagree", "同意しない", "不同意", "不同意", "Ablehnen", "Non accetto", "No acepto",
      "Je refuse", "Tidak setuju", "Não concordo", "Không đồng ý", "Kabul etme", "ไม่ยอมรับ", "Не согласен",
      "असहमत", "Hindi sang-ayon"}},
    {797442,
     {"동의를 철회하시겠습니까? 게임이 종료됩니다.", "Withdraw your consent? The game will close.",
      "同意を取り消しますか？ゲームは終了します。", "要撤回同意吗？游戏将会关闭。",
      "要撤回同意嗎？遊戲將會關閉。", "Zustimmung widerrufen? Das Spiel wird beendet.",
      "Revocare il consenso? Il gioco verrà chiuso.", "¿Retirar tu consentimiento? El juego se cerrará.",
      "Retirer votre consentement ? Le jeu va se fermer.", "Tarik persetujuan Anda? Gim akan ditutup.",
      "Retirar seu consentimento? O jogo será fechado.", "Rút lại sự đồng ý? Trò chơi sẽ đóng.",
      "Onayını geri çekmek istiyor musun? Oyun kapanacak.", "ถอนความยินยอมหรือไม่? เกมจะปิดลง",
      "Отозвать согласие? Игра закроется.", "क्या आप अपनी सहमति वापस लेना चाहते हैं? गेम बंद हो जाएगा।",
      "Bawiin ang iyong pagsang-ayon? Magsasara ang laro."}},
    // The terms popup.
    {797698,
     {"약관 동의", "Terms and consent", "規約への同意", "条款与同意", "條款與同意",
      "Bedingungen und Einwilligung", "Termini e consenso", "Términos y consentimiento",
      "Conditions et consentement", "Ketentuan dan persetujuan", "Termos e consentimento",
      "Điều khoản và đồng ý", "Koşullar ve onay", "ข้อกำหนดและความยินยอม", "Условия и согласие", "शर्तें और सहमति",
      "Mga tuntunin at pagsang-ayon"}},
    {797954,
     {"서비스 이용약관", "Terms of Service", "利用規約", "服务条款", "服務條款", "Nutzungsbedingungen",
      "Termini di servizio", "Términos del servicio", "Conditions d'utilisation", "Ketentuan Layanan",
      "Termos de Serviço", "Điều khoản dịch vụ", "Hizmet Koşulları", "ข้อกำหนดการใช้บริการ",
      "Условия использования", "सेवा की शर्तें", "Mga Tuntunin ng Serbisyo"}},
    {798210,
     {"개인정보 수집 및 이용", "Collection of personal information", "個人情報の収集と利用",
      "个人信息的收集与使用", "個人資料的蒐集與使用", "Erhebung personenbezogener Daten",
      "Raccolta di dati personali", "Recopilación de datos personales", "Collecte de données personnelles",
      "Pengumpulan informasi pribadi", "Coleta de informações pessoais", "Thu thập thông tin cá nhân",
      "Kişisel bilgilerin toplanması", "การเก็บรวบรวมข้อมูลส่วนบุคคล", "Сбор личных данных",
      "व्यक्तिगत जानकारी का संग्रह", "Pangongolekta ng personal na impormasyon"}},
    {798466,
     {"서비스 이용약관에 동의합니다.", "I agree to the Terms of Service.", "利用規約に同意します。",
      "我同意服务条款。", "我同意服務條款。", "Ich stimme den Nutzungsbedingungen zu.",
      "Accetto i Termini di servizio.", "Acepto los Términos del servicio.",
      "J'accepte les Conditions d'utilisation.", "Saya menyetujui Ketentuan Layanan.",
      "Concordo com os Termos de Serviço.", "Tôi đồng ý với Điều khoản dịch vụ.",
      "Hizmet Koşullarını kabul ediyorum.", "ฉันยอมรับข้อกำหนดการใช้บริการ", "Я принимаю условия использования.",
      "मैं सेवा की शर्तों से सहमत हूँ।", "Sumasang-ayon ako sa Mga Tuntunin ng Serbisyo."}},
    {798722,
     {"개인정보 수집 및 이용에 동의합니다.", "I agree to the collection of personal information.",
      "個人情報の収集と利用に同意します。", "我同意个人信息的收集与使用。", "我同意個人資料的蒐集與使用。",
      "Ich stimme der Erhebung personenbezogener Daten zu.", "Acconsento alla raccolta di dati personali.",
      "Acepto la recopilación de datos personales.", "J'accepte la collecte de données personnelles.",
      "Saya menyetujui pengumpulan informasi pribadi.", "Concordo com a coleta de informações pessoais.",
      "Tôi đồng ý với việc thu thập thông tin cá nhân.", "Kişisel bilgilerin toplanmasını kabul ediyorum.",
      "ฉันยอมรับการเก็บรวบรวมข้อมูลส่วนบุคคล", "Я согласен на сбор личных данных.",
      "मैं व्यक्तिगत जानकारी के संग्रह से सहमत हूँ।",
      "Sumasang-ayon ako sa pangongolekta ng personal na impormasyon."}},
    // The question before the game quits.
    {QXPopupUtils::ExitAppTextId,
     {"게임을 종료하시겠습니까?", "Do you want to quit the game?", "ゲームを終了しますか？", "要退出游戏吗？",
      "要退出遊戲嗎？", "Möchtest du das Spiel beenden?", "Vuoi uscire dal gioco?",
      "¿Quieres salir del juego?", "Voulez-vous quitter le jeu ?", "Ingin keluar dari gim?",
      "Deseja sair do jogo?", "Bạn có muốn thoát trò chơi không?", "Oyundan çıkmak istiyor musun?",
      "ต้องการออกจากเกมหรือไม่?", "Выйти из игры?", "क्या आप गेम से बाहर निकलना चाहते हैं?",
      "Gusto mo bang umalis sa laro?"}},
    // The dated note after the terms are accepted or push messages are switched on.
    {QXPopupUtils::ConsentRecordedTextId,
     {"동의 처리되었습니다.", "Your consent has been recorded.", "同意を受け付けました。", "已记录你的同意。",
      "已記錄你的同意。", "Deine Zustimmung wurde gespeichert.", "Il tuo consenso è stato registrato.",
      "Se ha registrado tu consentimiento.", "Votre consentement a été enregistré.",
      "Persetujuan Anda telah dicatat.", "Seu consentimento foi registrado.",
      "Đã ghi nhận sự đồng ý của bạn.", "Onayın kaydedildi.", "บันทึกความยินยอมของคุณแล้ว",
      "Ваше согласие сохранено.", "आपकी सहमति दर्ज कर ली गई है।", "Naitala na ang iyong pagsang-ayon."}},
    // The game's name: the title of every return reminder.
    {628738,
     {"Vorlamere", "Vorlamere", "Vorlamere", "Vorlamere", "Vorlamere", "Vorlamere", "Vorlamere", "Vorlamere",
      "Vorlamere", "Vorlamere", "Vorlamere", "Vorlamere", "Vorlamere", "Vorlamere", "Vorlamere", "Vorlamere",
      "Vorlamere"}},
    // The return reminders one, three and seven days after a pause.
    {650498,
     {"퍼즐이 기다리고 있어요. 돌아와서 타일을 놓아 보세요!",
      "Your puzzles are waiting. Come back and lay a few tiles!",
      "パズルが待っています。戻ってタイルを置きましょう！", "拼图在等你，回来放几块拼块吧！",
      "拼圖在等你，回來放幾塊拼塊吧！", "Deine Rätsel warten. Komm zurück und lege ein paar Plättchen!",
      "I tuoi puzzle ti aspettano. Torna a posare qualche tessera!",
      "Tus puzles te esperan. ¡Vuelve y coloca algunas fichas!",
      "Vos puzzles vous attendent. Revenez poser quelques tuiles !",
      "Teka-tekimu menunggu. Kembali dan pasang beberapa ubin!",
      "Seus quebra-cabeças estão esperando. Volte e coloque algumas peças!",
      "Các câu đố đang chờ bạn. Hãy quay lại và đặt vài ô nhé!",
      "Bulmacaların seni bekliyor. Geri dön ve birkaç taş yerleştir!", "ปริศนากำลังรอคุณอยู่ กลับมาวางแผ่นต่อกันเถอะ!",
      "Головоломки ждут вас. Возвращайтесь и выложите пару плиток!",
      "आपकी पहेलियाँ इंतज़ार कर रही हैं। वापस आइए और कुछ टाइलें लगाइए!",
      "Naghihintay ang iyong mga puzzle. Bumalik at maglatag ng ilang tile!"}},
    // The morning reminder of the daily puzzle.
    {654850,
     {"오늘의 퍼즐이 준비되었어요!", "Today's daily puzzle is ready!", "今日のデイリーパズルが届きました！",
      "今天的每日拼图已经准备好了！", "今天的每日拼圖已經準備好了！", "Das heutige Tagesrätsel ist bereit!",
      "Il puzzle del giorno è pronto!", "¡El puzle del día está listo!", "Le puzzle du jour est prêt !",
      "Teka-teki harian hari ini sudah siap!", "O quebra-cabeça do dia está pronto!",
      "Câu đố hằng ngày hôm nay đã sẵn sàng!", "Bugünün günlük bulmacası hazır!",
      "ปริศนาประจำวันของวันนี้พร้อมแล้ว!", "Головоломка дня уже ждёт!", "आज की दैनिक पहेली तैयार है!",
      "Handa na ang pang-araw-araw na puzzle ngayon!"}},
    // The social login's answer when it is not ready or nobody is logged in.
    {502530,
     {"로그인되어 있지 않습니다.", "You are not logged in.", "ログインしていません。", "尚未登录。",
      "尚未登入。", "Du bist nicht angemeldet.", "Non hai effettuato l'accesso.", "No has iniciado sesión.",
      "Vous n'êtes pas connecté.", "Kamu belum masuk.", "Você não está conectado.", "Bạn chưa đăng nhập.",
      "Giriş yapmadınız.", "คุณยังไม่ได้เข้าสู่ระบบ", "Вы не вошли в систему.", "आप लॉग इन नहीं हैं।",
      "Hindi ka pa naka-log in."}},
    // The social login's answer to a login that failed or was cancelled.
    {633858,
     {"로그인에 실패했거나 취소되었습니다.", "Login failed or was cancelled.",
      "ログインに失敗したか、キャンセルされました。", "登录失败或已取消。", "登入失敗或已取消。",
      "Die Anmeldung ist fehlgeschlagen oder wurde abgebrochen.", "Accesso non riuscito o annullato.",
      "El inicio de sesión falló o se canceló.", "La connexion a échoué ou a été annulée.",
      "Gagal masuk atau dibatalkan.", "O login falhou ou foi cancelado.",
      "Đăng nhập thất bại hoặc đã bị hủy.", "Giriş başarısız oldu veya iptal edildi.",
      "เข้าสู่ระบบไม่สำเร็จหรือถูกยกเลิก", "Не удалось войти, или вход был отменён.",
      "लॉग इन विफल रहा या रद्द कर दिया गया।", "Nabigo o kinansela ang pag-log in."}},
    // Today's date, year first: the marks after the year, the month and the day.
    {634882, {"년", ".", "年", "年", "年", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
    {635138, {"월", ".", "月", "月", "月", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
    {635394, {"일", ".", "日", "日", "日", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
    // The toasts of the ads.
    {QXPopupUtils::OfflineTextId,
     {"네트워크 연결을 확인해 주세요.", "Please check your network connection.",
      "ネットワーク接続を確認してください。", "请检查网络连接。", "請檢查網路連線。",
      "Bitte überprüfe deine Netzwerkverbindung.", "Controlla la connessione di rete.",
      "Comprueba tu conexión de red.", "Veuillez vérifier votre connexion réseau.",
      "Periksa koneksi jaringan Anda.", "Verifique sua conexão de rede.", "Vui lòng kiểm tra kết nối mạng.",
      "Lütfen ağ bağlantınızı kontrol edin.", "โปรดตรวจสอบการเชื่อมต่อเครือข่าย", "Проверьте подключение к сети.",
      "कृपया अपना नेटवर्क कनेक्शन जाँचें।", "Pakisuri ang iyong koneksyon sa network."}},
    {QXPopupUtils::AdsLoadingTextId,
     {"광고를 불러오는 중입니다. 잠시 후 다시 시도해 주세요.",
      "The ad is still loading. Please try again in a moment.",
      "広告を読み込み中です。しばらくしてからもう一度お試しください。", "广告正在加载，请稍后再试。",
      "廣告正在載入，請稍後再試。", "Die Werbung wird noch geladen. Bitte versuche es gleich noch einmal.",
      "L'annuncio è ancora in caricamento. Riprova tra poco.",
      "El anuncio aún se está cargando. Inténtalo de nuevo en un momento.",
      "La publicité est en cours de chargement. Veuillez réessayer dans un instant.",
      "Iklan masih dimuat. Silakan coba lagi sebentar lagi.",
      "O anúncio ainda está carregando. Tente novamente em instantes.",
      "Quảng cáo đang tải. Vui lòng thử lại sau giây lát.",
      "Reklam hâlâ yükleniyor. Lütfen birazdan tekrar deneyin.", "กำลังโหลดโฆษณา โปรดลองอีกครั้งในอีกสักครู่",
      "Реклама ещё загружается. Попробуйте чуть позже.",
      "विज्ञापन अभी लोड हो रहा है। कृपया थोड़ी देर बाद फिर से कोशिश करें।",
      "Naglo-load pa ang ad. Pakisubukang muli mamaya."}},
    {QXPopupUtils::AdsFailedTextId,
     {"광고를 표시하지 못했습니다. 나중에 다시 시도해 주세요.",
      "The ad could not be shown. Please try again later.",
      "広告を表示できませんでした。後でもう一度お試しください。", "无法显示广告，请稍后再试。",
      "無法顯示廣告，請稍後再試。",
      "Die Werbung konnte nicht gezeigt werden. Bitte versuche es später noch einmal.",
      "Impossibile mostrare l'annuncio. Riprova più tardi.",
      "No se pudo mostrar el anuncio. Inténtalo de nuevo más tarde.",
      "Impossible d'afficher la publicité. Veuillez réessayer plus tard.",
      "Iklan tidak dapat ditampilkan. Silakan coba lagi nanti.",
      "Não foi possível exibir o anúncio. Tente novamente mais tarde.",
      "Không thể hiển thị quảng cáo. Vui lòng thử lại sau.",
      "Reklam gösterilemedi. Lütfen daha sonra tekrar deneyin.", "ไม่สามารถแสดงโฆษณาได้ โปรดลองอีกครั้งภายหลัง",
      "Не удалось показать рекламу. Попробуйте позже.",
      "विज्ञापन नहीं दिखाया जा सका। कृपया बाद में फिर से कोशिश करें।",
      "Hindi maipakita ang ad. Pakisubukang muli mamaya."}},
    {QXPopupUtils::AdsCanceledTextId,
     {"광고를 끝까지 보지 않아 보상을 받지 못했습니다.",
      "The ad was closed before the end, so there is no reward.",
      "広告が最後まで再生されなかったため、報酬は受け取れませんでした。", "广告未看完，无法获得奖励。",
      "廣告未看完，無法獲得獎勵。",
      "Die Werbung wurde vor dem Ende geschlossen, daher gibt es keine Belohnung.",
      "L'annuncio è stato chiuso prima della fine, quindi nessuna ricompensa.",
      "El anuncio se cerró antes de terminar, así que no hay recompensa.",
      "La publicité a été fermée avant la fin : aucune récompense.",
      "Iklan ditutup sebelum selesai, jadi tidak ada hadiah.",
      "O anúncio foi fechado antes do fim, então não há recompensa.",
      "Quảng cáo đã bị đóng trước khi kết thúc nên không có phần thưởng.",
      "Reklam bitmeden kapatıldı, bu yüzden ödül verilmedi.", "ปิดโฆษณาก่อนจบ จึงไม่ได้รับรางวัล",
      "Реклама закрыта до конца, поэтому награды нет.",
      "विज्ञापन पूरा होने से पहले बंद हो गया, इसलिए कोई इनाम नहीं मिला।",
      "Naisara ang ad bago matapos, kaya walang gantimpala."}},
};

} // namespace stagegen
