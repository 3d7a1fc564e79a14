// The interface texts in sixteen languages.
#pragma once

#include <array>
#include <string_view>

namespace brevik {

using TextColumn = std::array<std::string_view, 26>;

// One language's row. Nothing but position ties a text to its key: "rate_game" is at index 4 of
// `kTextKeys`, so index 4 of the "en" row, "Rate this game", is what a lookup returns. A new key
// therefore needs the array length raised from 26 and a text put in at the same index in every
// row. A row with too many texts does not compile, but one with too few does: the later texts move
// up one place and the last one is left empty. A comma missing between two literals has the same
// effect, because the compiler joins them into one.
struct LanguageTexts {
  // Compared as a whole with `shared().locale`, case included: "en" finds the English row, while
  // "EN" or "en-US" would find none and get the first row, which is Russian. The row order matters
  // only for that first place, so a new language can go anywhere after it. If two rows had the
  // same code, the earlier one would be used. Indonesian is "id" here, and the no-internet dialog
  // tests for that same code before it picks its picture, so the two have to change together.
  std::string_view code;
  // The text table keeps a span over this array instead of copying it, which works because
  // `kLanguageTexts` is a constant that lasts as long as the program; a row built at run time
  // would have to outlive its use there. The texts come back exactly as written, so the brackets
  // in "(Choose your avatar)" and a space at the end of a text reach the screen. A text takes in
  // values only where it has the marker "$_", and none of the present ones has it, so values
  // passed along with these keys change nothing. A size taken from a view counts bytes, not
  // letters.
  TextColumn texts;
};

// clang-format off
inline constexpr TextColumn kTextKeys{
    "progress", "settings", "create_new", "tunzel_brevik", "rate_game", "5_stars", "send_letter",
    "like_game", "rate_it", "pig", "bug", "chick", "frog", "girrafe", "whale", "hare", "octopus", "bear",
    "mouse", "crow", "baby", "choose_avatar", "set_age", "set_name", "watch_story", "learn_colors"};

/// The first stands in for any language that is not here.
inline constexpr LanguageTexts kLanguageTexts[] = {
    {"ru", {
        "Прогресс", "Настройки", "Создать новый", "Tunzel! Brevik", "Оценить игру", "5 звёзд",
        "Отправить письмо", "Нравится игра?", "Оцени её!", "Поросенок", "Жучок", "Цыпленок", "Лягушонок",
        "Жирафик", "Китенок", "Зайчонок", "Осьминожка", "Медвежонок", "Мышонок", "Воронёнок", "Малыш",
        "(Выберите аватар)", "(Укажите возраст ребёнка)", "(Введите имя ребёнка)", "Смотреть историю",
        "Учить цвета"}},
    {"en", {
        "Progress", "Settings", "Create new one", "Tunzel! Brevik", "Rate this game", "5 stars",
        "Send a letter", "Like our game?", "Rate it!", "Piglet", "Bug", "Chick", "Froggy", "Giraffe",
        "Whale", "Bunny", "Octopus", "Bear cub", "Mouse", "Crow", "Baby", "(Choose your avatar)",
        "(Choose your child's age)", "(Enter your child's name)", "Watch the story", "Learn colors"}},
    {"ar", {
        "التقدم المحرز", "الإعدادات", "إنشاء واحد جديد", "Tunzel! Brevik", "قَيِّم هذه اللعبة", "5 نجوم",
        "ارسل رسالة", "مثل لعبتنا؟", "قَيمه!", "خنزير صغير", "حشرة", "دجاجة", "ضفدع", "زرافة", "الحوت",
        "أرنب", "أخطبوط", "دب صغير", "فأر", "غراب", "طفل صغير", "(اختر صورتك الرمزية)", "(حدد عمر طفلك)",
        "(أدخل اسم طفلك)", "شاهِد المقطع", "ابدأ بتعلَّم الألوان"}},
    {"de", {
        "Fortschritt", "Einstellungen", "Neu erstellen", "Tunzel! Brevik", "Bewerte dieses Spiel",
        "5 Sterne", "Mail versenden", "Gefällt dir unser Spiel?", "Bewerte es!", "Ferkel", "Käfer", "Küken",
        "Frosch", "Giraffe", "Wal", "Häschen", "Oktopus", "Bärenjunges", "Maus", "Krähe", "Baby",
        "(Wähle deinen Avatar)", "(Wähle das Alter deines Kindes)", "(Gib den Namen deines Kindes ein)",
        "Geschichte ansehen", "Farben lernen"}},
    {"es", {
        "Progreso", "Configuración", "Crear una nueva", "Tunzel! Brevik", "Califica este juego",
        "5 estrellas", "Enviar correo", "¿Te gusta nuestro juego?", "¡Califícalo!", "Cerdito", "Bicho",
        "Pollito", "Ranita", "Jirafa", "Ballena", "Conejito", "Pulpo", "Osezno", "Ratón", "Cuervo", "Bebé",
        "(Elige tu avatar)", "(Elige la edad de tu hijo)", "(Ingresa el nombre de tu hijo)",
        "Mira la historia", "Aprende colores"}},
    {"fr", {
        "Progression", "Paramètres", "Créer un nouveau compte", "Tunzel! Brevik", "Évaluez ce jeu",
        "5 étoiles", "Envoyer un mail", "Vous aimez notre jeu ?", "Notez-le !", "Porcelet", "Insecte",
        "Poussin", "Grenouille", "Girafe", "Baleine", "Lapin", "Pieuvre", "Ourson", "Souris", "Corbeau",
        "Bébé", "(Choisissez votre avatar)", "(Choisissez l'âge de votre enfant)",
        "(Indiquez le nom de votre enfant)", "Regarder la cinématique", "Apprendre les couleurs"}},
    {"hi", {
        "प्रगति", "सेटिंग", "नया खाता बनाएं", "Tunzel! Brevik", "इस गेम को रेट करें", "5 स्टार ",
        "पत्र भेजें ", "क्या आपको हमारा गेम पसंद है? ", "इसे रेट करें!", "सूअर का बच्चा", "कीड़ा", "चूजा",
        "मेंढक", "जिराफ", "व्हेल", "खरगोश", "ऑक्टोपस", "भालू का बच्चा", "चूहा", "कौवा", "बच्चा",
        "(अपना अवतार चुनें)", "(अपने बच्चे की उम्र चुनें)", "(अपने बच्चे का नाम डालें)", "कहानी देखें ",
        "रंग सीखें "}},
    {"id", {
        "Kemajuan", "Pengaturan", "Buat akun baru", "Tunzel! Brevik", "Beri nilai permainan ini",
        "5 bintang", "Kirim surat", "Suka permainan kami?", "Beri penilaian!", "Anak babi", "Serangga",
        "Anak ayam", "Katak", "Jerapah", "Ikan Paus", "Kelinci", "Gurita", "Anak beruang", "Tikus",
        "Burung gagak", "Bayi", "(Pilih avatar Anda)", "(Pilih usia anak Anda)", "(Masukkan nama anak Anda)",
        "Tonton cuplikannya", "Pelajari warna-warni"}},
    {"it", {
        "Progressi", "Impostazioni", "Crea nuovo account", "Tunzel! Brevik", "Ti piace questo gioco?",
        "5 stelle", "Invia un messaggio", "Ti piace il nostro gioco?", "Dai un voto!", "Maialino", "Insetto",
        "Pulcino", "Ranocchia", "Giraffa", "Balena", "Coniglietto", "Polpo", "Orsetto", "Topo", "Corvo",
        "Bambino", "(Scegli il tuo personaggio)", "(Scegli l’età di tuo figlio)",
        "(Inserisci il nome di tuo figlio)", "Guarda l'introduzione", "Impara i colori"}},
    {"kk", {
        "Прогресс", "Параметрлер", "Жаңасын жасау", "Tunzel! Brevik", "Ойынды бағалау", "5 жұлдыз",
        "Хат жіберу", "Ойын ұнайды ма?", "Оны бағала!", "Торай", "Қоңыз", "Балапан", "Бақа", "Жираф", "Кит",
        "Қоян", "Сегізаяқ", "Аю", "Тышқан", "Қарға", "Бала", "(Аватар таңдаңыз)", "(Баланың жасын нұсқаңыз)",
        "(Баланың атын жазыңыз)", "Оқиғаны қарау", "Түстерді жаттау"}},
    {"pl", {
        "Postęp", "Ustawienia", "Utwórz nowe", "Tunzel! Brevik", "Ocenić grę", "5 gwiazd", "Wyślij e-mail",
        "Czy lubisz tę grę?", "Oceń!", "Prosiaczek", "Robaczek", "Pisklak", "Żabka", "Żyrafa", "Wieloryb",
        "Zajączek", "Ośmiorniczka", "Niedźwiadek", "Myszka", "Wrona", "Maluch",
        "(Wybierz zdjęcie profilowe)", "(Podaj wiek dziecka)", "(Wpisz imię dziecka)", "Poznaj historię",
        "Naucz się kolorów"}},
    {"pt", {
        "Progresso", "Configurações", "Criar uma nova", "Tunzel! Brevik", "Avalie este jogo", "5 estrelas",
        "Enviar um e-mail", "Gosta do nosso jogo?", "Avalie!", "Leitão", "Insecto", "Frango", "Sapo",
        "Girafa", "Baleia", "Coelhinho", "Polvo", "Filhote de urso", "Rato", "Corvo", "Bebé",
        "(Escolha o seu avatar)", "(Escolha a idade do seu filho)", "(Digite o nome do seu filho)",
        "Vê a história", "Aprende cores"}},
    {"th", {
        "ความก้าวหน้า", "ตั้งค่า", "สร้างบัญชีใหม่", "Tunzel! Brevik", "ให้คะแนนเกมนี้", "5 ดาว",
        "ส่งจดหมาย", "ชอบเกมของเราไหม?", "ให้คะแนนเลย!", "ลูกหมู", "แมลง", "ลูกไก่", "กบน้อย", "ยีราฟ",
        "ปลาวาฬ", "กระต่าย", "ปลาหมึกยักษ์", "ลูกหมี", "หนู", "นกกา", "เด็กทารก", "(เลือกตัวตนจำลองของคุณ)",
        "(เลือกอายุของเด็ก)", "(ใส่ชื่อลูกของคุณ)", "ดูเรื่องราว", "เรียนรู้สี"}},
    {"tr", {
        "İlerleme", "Ayarlar", "Yeni bir tane oluştur", "Tunzel! Brevik", "Oyunu değerlendir", "5 yıldız",
        "Bir mektup yollayın", "Oyunumuzu beğendiniz mi?", "Oy verin!", "Domuzcuk", "Böcek", "Civciv",
        "Kurbağa", "Zürafa", "Balina", "Tavşan", "Ahtapot", "Ayıcık", "Fare", "Karga", "Bebek",
        "(Avatarınızı seçin)", "(Çocuğunuzun yaşını seçin)", "(Çocuğunuzun adını yazın)", "Hikayeyi izle",
        "Renkleri öğren"}},
    {"vi", {
        "Tiến trình", "Thiết lập", "Tạo tài khoản mới", "Tunzel! Brevik", "Đánh giá trò chơi này", "5 sao",
        "Gửi thư", "Thích trò chơi của chúng tôi chứ?", "Đánh giá!", "Heo con", "Bọ", "Gà", "Ếch",
        "Hươu cao cổ", "Cá voi", "Thỏ con", "Bạch tuộc", "Gấu con", "Chuột", "Quạ", "Em bé",
        "(Chọn ảnh đại diện)", "(Chọn tuổi của con bạn)", "(Nhập tên con bạn)", "Xem đoạn cắt cảnh",
        "Vào mini-game màu sắc"}},
    {"zh", {
        "进程", "设置", "创建新账户", "Tunzel! Brevik", "给这个游戏评分", "5星級評價", "給我們發送一封信", "喜歡我們的遊戲嗎?", "請給我們評價吧!", "小猪",
        "虫子", "小鸡", "小青蛙", "长颈鹿", "鲸鱼", "小兔子", "八爪鱼", "小熊", "老鼠", "乌鸦", "婴儿", "(选择你的阿凡达)", "(选择孩子的年龄)",
        "(输入孩子的名字)", "观看转场动画", "开始学习颜色"}},
};
// clang-format on

}  // namespace brevik
