#pragma once

#include "screens/popup/QXPopupUtils.h"
#include "tagdata/strings/TranslateType.h"
#include "ui/helpers/QXValueAnimation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace stagegen {

inline constexpr std::size_t kLanguageCount = static_cast<std::size_t>(QXTag::TranslateType::Max_Count);

// In the order of TranslateType: KOR ENG JPN ZH_HANS ZH_HANT DE IT ES FR ID PT_BR VI TR TH RU HI PHI.
using Translations = std::array<std::string_view, kLanguageCount>;

// A text the game's code asks for by a fixed id of its own.
struct CodeText {
    std::uint32_t Id;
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
};

} // namespace stagegen
