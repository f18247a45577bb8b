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
