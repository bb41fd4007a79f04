package org.tabbernook;

/** A small host that reports every result from another thread. It has no native_appsFlyer, on purpose. */
public final class HostActivity {
    static native void callbackCppFunction(int code, String mail, String uid, String name);
    static native void nativeCallBackSuccessRewardedVideoAd(String type, int amount, int code);
    static native void callbackExtension(int kind, String t1, String t2, String t3, String t4, String t5, String t6);
    static native void callbackPermission(int check);
    static native int runTests();

    static String native_getInfo(String key) {
        switch (key) {
        case "NA_APP_LANG": return "de";
        case "NA_OS_MODEL": return "분식 🍢";
        case "NA_VER": throw new IllegalStateException("a faulty host");
        case "CHECK_EXTENSION": return report(() -> callbackExtension(3, null, null, null, null, null, null));
        case "CHECK_PERMISSION": return report(() -> callbackPermission(1));
        case "NA_SHOWREWARD_2":
            return report(() -> {
                nativeCallBackSuccessRewardedVideoAd("coins", 10, 1);
                nativeCallBackSuccessRewardedVideoAd("coins", 10, 6);
            });
        default: return null;
        }
    }

    static String native_emailSign(String key, String email, String password) {
        boolean right = key.equals("NA_EMAIL_LOGIN") && password.equals("비밀🔑");
        return report(() -> callbackCppFunction(right ? 3 : 4, email, right ? "id-1" : null, "엄마 🍢"));
    }

    /** Waits for the other thread, so that the tests need not. */
    private static String report(Runnable result) {
        Thread thread = new Thread(result);
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException interrupted) {
            throw new IllegalStateException(interrupted);
        }
        return "";
    }

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.exit(runTests());
    }
}
